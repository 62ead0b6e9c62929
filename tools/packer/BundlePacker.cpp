/*
 * Turns a JSON layout into one zip archive per bundle plus a main archive whose manifest lists how
 * the bundles depend on each other. Pack has ReadLayout check the layout and expand it to sorted
 * file lists, then has DirectDependencies scan the JSON content for bundle names. Transitive
 * dependencies follow from those direct lists, so all the direct lists are built first. Archive
 * makes each zip in memory and WriteIfChanged puts it on disk. BundleNames reads the names alone
 * and packs nothing.
 */
#include "tools/packer/BundlePacker.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Tools {

namespace {

using Json = nlohmann::ordered_json;

struct FileToPack {
    std::string entry;          // the path inside the bundle
    std::filesystem::path file; // the source
};

// A checked bundle: ReadLayout fills it, with the files sorted by entry.
struct BundleLayout {
    std::string name;
    bool isSceneBundle = false;
    std::vector<FileToPack> files;
};

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& problem) {
    throw std::runtime_error(file.string() + ": " + problem);
}

// Binary mode keeps the bytes as they are on disk, which WriteIfChanged needs to compare an
// archive with the file written earlier.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail(file, "cannot be read");
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A relative path that stays inside the folder it is relative to.
bool IsContained(const std::string& path) {
    const std::filesystem::path p(path);
    if (path.empty() || p.is_absolute()) {
        return false;
    }
    // The check is made on the text alone, with no normalizing: "a/../b" is refused although it
    // would end up inside the folder.
    for (const auto& part : p) {
        if (part == ".." || part == ".") {
            return false;
        }
    }
    return true;
}

bool IsBundleFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           std::all_of(name.begin(), name.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.'; });
}

// A missing member gives an empty list, the same as "[]", and ReadLayout relies on that to tell
// asset bundles from scene bundles. One bad value fails the whole layout.
std::vector<std::string> StringList(const std::filesystem::path& layoutFile, const Json& bundle, const char* member) {
    std::vector<std::string> values;
    const auto it = bundle.find(member);
    if (it == bundle.end()) {
        return values;
    }
    if (!it->is_array()) {
        Fail(layoutFile, std::string("\"") + member + "\" must be a list of paths");
    }
    for (const Json& value : *it) {
        if (!value.is_string() || !IsContained(value.get<std::string>())) {
            Fail(layoutFile, std::string("\"") + member + "\" holds " + value.dump() +
                                 ", which is not a path inside the content folder");
        }
        values.push_back(value.get<std::string>());
    }
    return values;
}

Json ParseLayout(const std::filesystem::path& layoutFile) {
    Json layout;
    try {
        layout = Json::parse(ReadFile(layoutFile));
    } catch (const Json::parse_error& error) {
        Fail(layoutFile, std::string("malformed JSON: ") + error.what());
    }
    // The order matters: operator[] on this non-const object would add a null "bundles" if
    // contains had not been asked first.
    if (!layout.is_object() || !layout.contains("bundles") || !layout["bundles"].is_array()) {
        Fail(layoutFile, "expected an object with the list \"bundles\"");
    }
    return layout;
}

std::vector<BundleLayout> ReadLayout(const std::filesystem::path& contentDir, const std::filesystem::path& layoutFile) {
    std::vector<BundleLayout> bundles;
    std::set<std::string> names;
    const Json layoutJson = ParseLayout(layoutFile);
    for (const Json& bundle : layoutJson["bundles"]) {
        if (!bundle.is_object() || !bundle.contains("name") || !bundle["name"].is_string()) {
            Fail(layoutFile, "every bundle has a \"name\"");
        }
        for (const auto& [member, value] : bundle.items()) {
            if (member != "name" && member != "folders" && member != "scenes") {
                Fail(layoutFile, "unknown member \"" + member + "\" of a bundle");
            }
        }
        BundleLayout layout;
        layout.name = bundle["name"].get<std::string>();
        // "assetbundles" is kept back because it differs from MainBundleName only in case, so both
        // would be the same file on a file system that ignores case.
        if (!IsBundleFileName(layout.name) || layout.name == "assetbundles") {
            Fail(layoutFile, "\"" + layout.name + "\" is not a bundle name (lower-case letters, digits, '_', '-', '.')");
        }
        if (!names.insert(layout.name).second) {
            Fail(layoutFile, "the bundle \"" + layout.name + "\" is declared twice");
        }
        const std::vector<std::string> folders = StringList(layoutFile, bundle, "folders");
        const std::vector<std::string> scenes = StringList(layoutFile, bundle, "scenes");
        // Equal means both empty or both filled, and each is an error. With two folders and no
        // scene it compares false with true and goes on.
        if (folders.empty() == scenes.empty()) {
            Fail(layoutFile, "the bundle \"" + layout.name + "\" holds either \"folders\" of assets or \"scenes\"");
        }
        layout.isSceneBundle = !scenes.empty();
        for (const std::string& folder : folders) {
            const std::filesystem::path root = contentDir / folder;
            if (!std::filesystem::is_directory(root)) {
                Fail(layoutFile, "the folder \"" + folder + "\" of \"" + layout.name + "\" does not exist");
            }
            for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
                if (item.is_regular_file() && item.path().filename().string().front() != '.' &&
                    item.path().extension() != ".md") {
                    // The path is taken relative to the listed folder:
                    // "Resources/Libraries/a/b.json" under "Resources/Libraries" becomes
                    // "a/b.json", with forward slashes on every platform. Two folders holding the
                    // same relative path give equal entries, and Archive fails when it adds the
                    // second.
                    const std::string entry = item.path().lexically_relative(root).generic_string();
                    if (entry.ends_with(".scene")) {
                        Fail(item.path(), "an asset bundle holds no scenes");
                    }
                    layout.files.push_back({entry, item.path()});
                }
            }
        }
        for (const std::string& scene : scenes) {
            const std::filesystem::path file = contentDir / scene;
            if (!std::filesystem::is_regular_file(file) || file.extension() != ".json") {
                Fail(layoutFile, "the scene \"" + scene + "\" of \"" + layout.name + "\" is not a .json file");
            }
            layout.files.push_back({file.stem().string() + ".scene", file});
        }
        // Directory iteration has no fixed order, so without sorting the same content could give
        // archives with different bytes and WriteIfChanged would rewrite them.
        std::sort(layout.files.begin(), layout.files.end(),
                  [](const FileToPack& a, const FileToPack& b) { return a.entry < b.entry; });
        bundles.push_back(std::move(layout));
    }
    return bundles;
}

// The bundles `json` refers to: every string member "bundle" (an asset reference in a scene),
// "pathToAssetBundle" or "pathToSceneBundle" (bundled asset and scene references).
void CollectBundleReferences(const Json& json, std::set<std::string>& out) {
    // Walks the whole value by recursion, so a reference counts at any depth. A "bundle" member
    // that is an object or array is no name, but the loop below still searches inside it.
    if (json.is_object()) {
        for (const char* member : {"bundle", "pathToAssetBundle", "pathToSceneBundle"}) {
            if (const auto it = json.find(member); it != json.end() && it->is_string() && !it->get<std::string>().empty()) {
                // Bundle names are compared in lower case.
                std::string name = it->get<std::string>();
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                out.insert(std::move(name));
            }
        }
        for (const auto& [member, value] : json.items()) {
            CollectBundleReferences(value, out);
        }
    } else if (json.is_array()) {
        for (const Json& value : json) {
            CollectBundleReferences(value, out);
        }
    }
}

// The set drops repeated references and sorts the names, so the manifest does not depend on where
// in the files a name was found.
std::vector<std::string> DirectDependencies(const BundleLayout& bundle, const std::set<std::string>& declared) {
    std::set<std::string> referenced;
    for (const FileToPack& file : bundle.files) {
        if (!bundle.isSceneBundle && file.file.extension() != ".json") {
            continue;
        }
        try {
            CollectBundleReferences(Json::parse(ReadFile(file.file)), referenced);
        } catch (const Json::parse_error& error) {
            Fail(file.file, std::string("malformed JSON: ") + error.what());
        }
    }
    std::vector<std::string> dependencies;
    for (const std::string& name : referenced) {
        // A reference to the bundle's own content is dropped; left in, the closure in Pack would
        // take it for a cycle.
        if (name == bundle.name) {
            continue;
        }
        if (!declared.contains(name)) {
            Fail(bundle.files.front().file, "refers to the bundle \"" + name + "\", which the layout does not declare");
        }
        dependencies.push_back(name);
    }
    return dependencies;
}

// The bytes of a zip archive holding `files` (entries with a fixed time, so equal input packs to
// equal bytes).
std::string Archive(const std::vector<std::pair<std::string, std::string>>& files, const std::filesystem::path& target) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) {
        Fail(target, std::string("cannot create an archive: ") + zip_error_strerror(&error));
    }
    // The archive takes over one reference and drops it in zip_close or zip_discard. The extra one
    // keeps the buffer alive so that the finished bytes can be read back below.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        Fail(target, std::string("cannot create an archive: ") + zip_error_strerror(&error));
    }
    for (const auto& [entry, bytes] : files) {
        // The 0 tells libzip not to free the bytes. It does not copy them either and reads them
        // during zip_close, so files must stay alive and unchanged until then.
        zip_source_t* data = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = data ? zip_file_add(archive, entry.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (data) {
                zip_source_free(data);
            }
            const std::string problem = zip_strerror(archive);
            zip_discard(archive);
            zip_source_free(buffer);
            Fail(target, "cannot add " + entry + ": " + problem);
        }
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 315532800, 0); // 1980-01-01
        // Pictures are compressed already: they are stored as they are, to be read quickly.
        if (!entry.ends_with(".json")) {
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        }
    }
    // The entries are read and written into buffer here. On success the archive is gone; on
    // failure it still exists and has to be discarded. libzip writes nothing for an archive
    // without entries, so a bundle with no files ends at the failure below.
    if (zip_close(archive) != 0) {
        const std::string problem = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(buffer);
        Fail(target, "cannot write the archive: " + problem);
    }
    std::string bytes;
    if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        // A failed tell gives -1, which becomes a length of 0 here; the bytes stay empty and are
        // reported as a failure below. A short read ends the same way through the comparison with
        // size.
        bytes.resize(static_cast<std::size_t>(std::max<zip_int64_t>(size, 0)));
        const zip_int64_t read = zip_source_read(buffer, bytes.data(), bytes.size());
        zip_source_close(buffer);
        if (read != size) {
            bytes.clear();
        }
    }
    zip_source_free(buffer);
    if (bytes.empty()) {
        Fail(target, "cannot read back the archive");
    }
    return bytes;
}

void WriteIfChanged(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code error;
    // The error_code form gives false for a missing file instead of throwing, so a first build
    // goes on to write.
    if (std::filesystem::is_regular_file(file, error) && ReadFile(file) == bytes) {
        return;
    }
    // The new bytes go to a neighbouring file first, so a failed write leaves the existing bundle
    // as it was. The block closes the stream before the rename, which some platforms refuse for an
    // open file.
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            Fail(temporary, "cannot be written");
        }
    }
    std::filesystem::rename(temporary, file);
}

} // namespace

// More lenient than ReadLayout: an entry without a string name is skipped, and bad or repeated
// names come back as they stand. It still throws if the file cannot be read or has no "bundles"
// list.
std::vector<std::string> BundlePacker::BundleNames(const std::filesystem::path& layoutFile) {
    std::vector<std::string> names;
    const Json layout = ParseLayout(layoutFile);
    for (const Json& bundle : layout["bundles"]) {
        if (bundle.is_object() && bundle.contains("name") && bundle["name"].is_string()) {
            names.push_back(bundle["name"].get<std::string>());
        }
    }
    return names;
}

std::vector<PackedBundle> BundlePacker::Pack(const std::filesystem::path& contentDir, const std::filesystem::path& layoutFile,
                                             const std::filesystem::path& outputDir) {
    // Layout errors, undeclared references and malformed JSON all surface in the steps before
    // create_directories, so they leave the output folder untouched.
    const std::vector<BundleLayout> layouts = ReadLayout(contentDir, layoutFile);
    std::set<std::string> declared;
    for (const BundleLayout& layout : layouts) {
        declared.insert(layout.name);
    }
    std::map<std::string, std::vector<std::string>> direct;
    for (const BundleLayout& layout : layouts) {
        direct[layout.name] = DirectDependencies(layout, declared);
    }

    // Transitive dependencies, depth first; a bundle met again on its own path is a cycle.
    std::map<std::string, std::set<std::string>> all;
    // Example: a refers to b and b to c. closure(a) adds b, gets {c} from closure(b) and stores
    // {b, c}. If c referred to a, the path would be a, b, c when a came up again, and that fails.
    // Finished bundles are answered from all, so a shared one is walked once. The returned
    // references stay valid because std::map does not move its elements on insertion.
    std::function<const std::set<std::string>&(const std::string&, std::vector<std::string>&)> closure =
        [&](const std::string& name, std::vector<std::string>& path) -> const std::set<std::string>& {
        if (const auto it = all.find(name); it != all.end()) {
            return it->second;
        }
        if (std::find(path.begin(), path.end(), name) != path.end()) {
            Fail(layoutFile, "the bundle \"" + name + "\" depends on itself through its scenes' references");
        }
        path.push_back(name);
        std::set<std::string> result;
        for (const std::string& dependency : direct[name]) {
            result.insert(dependency);
            const std::set<std::string>& further = closure(dependency, path);
            result.insert(further.begin(), further.end());
        }
        path.pop_back();
        return all[name] = std::move(result);
    };

    std::filesystem::create_directories(outputDir);
    std::vector<PackedBundle> packed;
    Json manifest = {{"type", "Engine.AssetBundleManifest"}, {"bundles", Json::array()}};
    for (const BundleLayout& layout : layouts) {
        std::vector<std::string> path;
        PackedBundle bundle{layout.name, layout.isSceneBundle, direct[layout.name], {}};
        const std::set<std::string>& transitive = closure(layout.name, path);
        bundle.allDependencies.assign(transitive.begin(), transitive.end());
        std::vector<std::pair<std::string, std::string>> files;
        for (const FileToPack& file : layout.files) {
            files.emplace_back(file.entry, ReadFile(file.file));
        }
        const std::filesystem::path target = outputDir / layout.name;
        WriteIfChanged(target, Archive(files, target));
        manifest["bundles"].push_back(
            {{"name", bundle.name}, {"dependencies", bundle.dependencies}, {"allDependencies", bundle.allDependencies}});
        packed.push_back(std::move(bundle));
    }
    const std::filesystem::path mainBundle = outputDir / MainBundleName;
    // Written last, when the manifest lists every bundle. Json keeps members in insertion order,
    // so equal dependencies give equal text and the file is left alone.
    WriteIfChanged(mainBundle, Archive({{"AssetBundleManifest.json", manifest.dump(2) + "\n"}}, mainBundle));
    return packed;
}

} // namespace Tools
