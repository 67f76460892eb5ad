// Fuzz target for the content loader: the input is one content file beside a few fixed ones it may refer
// to. It is checked as check-content would, then loaded as the game would (a scene, a template copied
// twice, assets loaded, cloned and written back, project settings). Content errors are expected; any other
// exception, a crash, a leak or undefined behaviour is a finding.

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/ContentFileKind.h"
#include "engine/content/JsonParser.h"
#include "engine/content/MemoryContentFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/content/ContentTestTypes.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

using namespace Tallowmere::Engine;
using Tallowmere::Testing::Probe;

namespace {

void SetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    Application::SetHeadless(true);
    Log::SetConsoleEnabled(false);
    Tallowmere::Testing::RegisterContentTestTypes();
}

std::shared_ptr<MemoryContentFiles> Files(const std::string& input) {
    auto files = std::make_shared<MemoryContentFiles>();
    files->Add("fuzz.json", input);
    files->Add("skill.json", R"({"asset": {"$type": "Skill", "charges": 2}})");
    files->Add(
        "many.json",
        R"({"assets": [{"$id": "a", "$type": "Skill"}, {"$id": "b", "$type": "FireSkill", "next": {"$ref": "a"}}]})");
    files->Add("inner.json",
               R"({"template": {"name": "Inner", "components": [{"$type": "Health", "$id": "hp"}],
        "children": [{"$id": "arm", "name": "Arm", "components": [{"$type": "Runner"}]}]}})");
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
    Probe::Journal().clear();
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
        case ContentFileKind::Scene:
            Expecting([&] { LoadScene("fuzz.json", LoadSceneMode::Additive); });
            break;
        case ContentFileKind::Template:
            Expecting([&] {
                GameObject* a = InstantiateTemplate("fuzz.json");
                GameObject* b = Instantiate(a, InstantiateOptions().Inactive());
                b->SetActive(true);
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
        world.Frame(1.0 / 60.0);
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
