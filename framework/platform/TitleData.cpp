#include "framework/platform/TitleData.h"

#include "framework/platform/NotImplemented.h"

namespace Korvo {

void TitleData::FetchTitleData(std::function<void(std::vector<std::uint8_t>)> /*callback*/) { RaiseNotImplemented(); }

} // namespace Korvo
