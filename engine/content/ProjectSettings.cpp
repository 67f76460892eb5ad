/*
 * Keeps 32 layer names indexed by number and a list of tags, seeds both with built-in entries, and
 * merges a parsed document over them. Read judges each layer and tag by itself: a bad one becomes
 * an issue carrying its JSON pointer and is skipped, while the others still take effect. Only a
 * wrong outer shape ends the reading early. Accepted entries go through SetLayerName and AddTag,
 * so the result depends on what the constructor and earlier entries have already stored.
 */
#include "engine/content/ProjectSettings.h"

#include "engine/content/JsonPointer.h"

#include <algorithm>

namespace Tallowmere::Engine {

using namespace JsonAccess;

ProjectSettings::ProjectSettings() {
    // Slots 3 and 6 to 31 stay empty strings, which is how an unnamed layer is stored.
    m_layers[0] = "Default";
    m_layers[1] = "TransparentFX";
    m_layers[2] = "Ignore Raycast";
    m_layers[4] = "Water";
    m_layers[5] = "UI";
    m_tags = {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
}

int ProjectSettings::LayerIndex(std::string_view name) const {
    // Without this guard an empty name would match the first unnamed slot, which is layer 3 right
    // after construction.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (m_layers[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& ProjectSettings::LayerName(int layer) const {
    // The result is a reference, so the fallback has to outlive the call.
    static const std::string none;
    if (layer < 0 || layer > 31) return none;
    return m_layers[static_cast<size_t>(layer)];
}

void ProjectSettings::SetLayerName(int layer, std::string name) {
    // A number outside the table is ignored. Uniqueness of names is not checked here; Read does
    // that first, because with a duplicate LayerIndex would report only the lower slot.
    if (layer < 0 || layer > 31) return;
    m_layers[static_cast<size_t>(layer)] = std::move(name);
}

bool ProjectSettings::HasTag(std::string_view tag) const {
    return std::find(m_tags.begin(), m_tags.end(), tag) != m_tags.end();
}

void ProjectSettings::AddTag(std::string tag) {
    if (!HasTag(tag)) m_tags.push_back(std::move(tag));
}

void ProjectSettings::Read(const Json& document, const std::string& file, std::vector<ContentIssue>& issues) {
    auto issue = [&](std::string pointer, std::string message) {
        issues.push_back({file, std::move(pointer), std::move(message)});
    };
    const Json* project = FindMember(document, "project");
    if (!IsObject(document) || !project || SizeOf(document) != 1) {
        issue("", "expected an object with the single key \"project\"");
        return;
    }
    if (!IsObject(*project)) {
        issue("/project", "expected an object, found " + Describe(*project));
        return;
    }
    for (size_t i = 0; i < SizeOf(*project); ++i) {
        const std::string& key = MemberKey(*project, i);
        const Json& value = MemberValue(*project, i);
        std::string at = "/project";
        JsonPointer::AppendKey(at, key);
        if (key == "layers") {
            if (!IsObject(value)) {
                issue(at, "expected an object of layer numbers to names, found " + Describe(value));
                continue;
            }
            for (size_t k = 0; k < SizeOf(value); ++k) {
                const std::string& number = MemberKey(value, k);
                const Json& name = MemberValue(value, k);
                std::string here = at;
                JsonPointer::AppendKey(here, number);
                int layer = -1;
                // The length and digit tests keep std::stoi from throwing. "8" and "08" both give
                // 8, "32" gives 32 and fails the range test below, and "-1" or "100" leave the
                // layer at -1.
                if (!number.empty() && number.size() <= 2 &&
                    std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
                    layer = std::stoi(number);
                if (layer < 0 || layer > 31) {
                    issue(here, "expected a layer number from 0 to 31 as the key");
                    continue;
                }
                if (!IsString(name) || StringOf(name).empty()) {
                    issue(here, "expected a layer name, found " + Describe(name));
                    continue;
                }
                int existing = LayerIndex(StringOf(name));
                // Repeating a name on its own layer is fine: "Water" is accepted for 4 but refused
                // for 8. The comparison uses the table as it stands now, so renaming layer 4
                // earlier in the document frees "Water" for another layer.
                if (existing >= 0 && existing != layer) {
                    issue(here, "the layer name '" + JsonPointer::Shorten(StringOf(name)) +
                                    "' is already the name of layer " + std::to_string(existing));
                    continue;
                }
                SetLayerName(layer, StringOf(name));
            }
        } else if (key == "tags") {
            if (!IsArray(value)) {
                issue(at, "expected a list of tag names, found " + Describe(value));
                continue;
            }
            for (size_t k = 0; k < SizeOf(value); ++k) {
                const Json& tag = ElementAt(value, k);
                if (!IsString(tag) || StringOf(tag).empty()) {
                    std::string here = at;
                    JsonPointer::AppendIndex(here, k);
                    issue(here, "expected a tag name, found " + Describe(tag));
                    continue;
                }
                AddTag(StringOf(tag));
            }
        } else {
            issue(at, "unknown key '" + JsonPointer::Shorten(key) + "' (expected layers or tags)");
        }
    }
}

} // namespace Tallowmere::Engine
