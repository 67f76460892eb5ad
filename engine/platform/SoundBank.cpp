#include "engine/platform/SoundBank.h"

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

namespace Tallowmere::Engine {

namespace {

struct Entry {
    std::string name;
    SoundBank::Maker make = nullptr;
    AudioClipPtr clip;
};

// A deque: the names handed out stay where they are when more sounds are registered.
std::deque<Entry>& Entries() {
    static std::deque<Entry> entries;
    return entries;
}

Entry* FindEntry(std::string_view name) {
    for (Entry& e : Entries())
        if (e.name == name) return &e;
    return nullptr;
}

const AudioClipPtr& Made(Entry& e) {
    if (!e.clip) e.clip = std::make_shared<AudioClip>(e.name, e.make());
    return e.clip;
}

} // namespace

void SoundBank::Register(std::string_view name, Maker make) {
    if (name.empty() || !make) throw std::logic_error("A sound needs a name and a function that makes it");
    if (Entry* existing = FindEntry(name)) {
        if (existing->make != make)
            throw std::logic_error("The sound '" + std::string(name) + "' is registered with another maker");
        return;
    }
    Entries().push_back(Entry{std::string(name), make, nullptr});
}

void SoundBank::Load() {
    for (Entry& e : Entries())
        Made(e);
}

AudioClipPtr SoundBank::Find(std::string_view name) {
    Entry* e = FindEntry(name);
    return e ? Made(*e) : nullptr;
}

std::vector<std::string_view> SoundBank::Names() {
    std::vector<std::string_view> names;
    names.reserve(Entries().size());
    for (const Entry& e : Entries())
        names.emplace_back(e.name);
    return names;
}

} // namespace Tallowmere::Engine
