#pragma once
// PeopleDataLibrary: the famous-people table, a data asset stored as
// Resources/Libraries/PeopleDataLibrary.json. Rows run from the easiest to the hardest.

#include <span>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "game/quiz/PersonData.h"

class PeopleDataLibrary : public Engine::DataAsset {
public:
    // The rows in stored order; filled when the asset is loaded.
    std::vector<PersonData> peopleData;

    std::span<const PersonData> GetPeopleData() const { return peopleData; }
};
