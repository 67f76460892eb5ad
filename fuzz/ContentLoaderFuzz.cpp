// Fuzz target for the content loader, with every type the game ships: the input is one content file beside
// a few of the shipped ones it may refer to (the project settings, a juice, materials, prices, a button, a
// coin, an animation clip). It is checked as check-content would, then loaded as the game would (a
// template copied twice, assets loaded, cloned and written back, project settings), everything kept
// inactive: the readers of every field run, the components' own handlers do not. Content errors are
// expected; any other exception, a crash, a leak or undefined behaviour is a finding.

#include "apps/game/AllTypes.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/ContentFileKind.h"
#include "engine/content/JsonParser.h"
#include "engine/content/MemoryContentFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Tallowmere::Engine;

namespace {

// Shipped files the input may name, read once.
const std::vector<std::pair<std::string, std::string>>& ShippedFiles() {
    static const std::vector<std::pair<std::string, std::string>> files = [] {
        std::vector<std::pair<std::string, std::string>> out;
        for (const char* path :
             {"project.json", "ui/juice.json", "materials/palette.json", "upgrades/prices.json",
              "templates/ui/button.json", "templates/props/coin.json", "animation/hand-idle.json"}) {
            std::ifstream in(std::string(TALLOWMERE_CONTENT_DIR) + "/" + path, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            if (in) out.emplace_back(path, text.str());
        }
        return out;
    }();
    return files;
}

void SetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    Application::SetHeadless(true);
    Log::SetConsoleEnabled(false);
    Tallowmere::Apps::RegisterAllTypes(TypeRegistry::Global());
}

std::shared_ptr<MemoryContentFiles> Files(const std::string& input) {
    auto files = std::make_shared<MemoryContentFiles>();
    for (const auto& [path, text] : ShippedFiles())
        files->Add(path, text);
    files->Add("fuzz.json", input);
    files->Add("loop.json", R"({"template": {"name": "Loop", "children": [{"$template": "fuzz.json"}]}})");
    return files;
}

template <class F>
void Expecting(F&& f) {
    try {
        f();
    } catch (const ContentError&) {
    } catch (const std::invalid_argument&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetUpOnce();
    std::string input(reinterpret_cast<const char*>(data), size);
    World world;
    {
        auto files = Files(input);
        CheckContent(files);

        auto library = std::make_shared<ContentLibrary>(files);
        ContentLibrary::SetMain(library);
        std::string error;
        std::string pointer;
        std::unique_ptr<Json> document = JsonParser::Parse(input, error, pointer);
        ContentFileKind kind = document ? ClassifyContent(*document) : ContentFileKind::Unknown;
        switch (kind) {
        case ContentFileKind::Template:
            Expecting([&] {
                GameObject* a = InstantiateTemplate("fuzz.json", InstantiateOptions().Inactive());
                Instantiate(a, InstantiateOptions().Inactive());
            });
            break;
        case ContentFileKind::Asset:
        case ContentFileKind::Assets:
            Expecting([&] {
                for (DataAsset* asset : library->Assets().LoadAll("", *library->Types().Find("DataAsset"))) {
                    std::unique_ptr<DataAsset> clone = CloneAsset(*asset);
                    if (asset->AssetPath() == "fuzz.json") library->Assets().Save(*asset);
                }
            });
            break;
        default:
            break;
        }
        ContentLibrary::SetMain(nullptr);
    }
    {
        // The input as project settings.
        auto files = std::make_shared<MemoryContentFiles>();
        files->Add("project.json", input);
        ContentLibrary settings(files);
        (void)settings.SettingsIssues();
    }
    return 0;
}
