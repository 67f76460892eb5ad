#pragma once
// An interned name: the modifier types and tags that numbers, containers and upgrades use. Each distinct
// text is stored once in a process-wide table and a ModifierName points at that one copy, so two names
// are equal exactly when their pointers are (no string compare, no hash collision), and copying one is
// copying a pointer. Interning happens when a name is made from text: when content is read, when code
// assigns a string, when a modifier is added; evaluation only compares.
//
//   ModifierName type = "CoinWorth";        // interned once
//   if (container.ModifierType == type) ...  // a pointer compare
//   const std::string& text = type.Text();
//
// Names are never removed from the table; a game has a few dozen. The table may be filled from any
// thread (a lock guards it), though the game fills it on the main thread.

#include <iosfwd>
#include <string>
#include <string_view>

namespace Tallowmere::ModifierSystem {

class ModifierName {
public:
    // The empty name.
    ModifierName();
    ModifierName(std::string_view text);
    ModifierName(const std::string& text) : ModifierName(std::string_view(text)) {}
    ModifierName(const char* text) : ModifierName(std::string_view(text ? text : "")) {}

    const std::string& Text() const { return *m_text; }
    operator const std::string&() const { return *m_text; }
    bool Empty() const { return m_text->empty(); }

    friend bool operator==(const ModifierName& a, const ModifierName& b) { return a.m_text == b.m_text; }
    // Against plain text (no interning): used by look-ups that take a string.
    friend bool operator==(const ModifierName& a, std::string_view b) { return *a.m_text == b; }
    friend bool operator==(const ModifierName& a, const std::string& b) { return *a.m_text == b; }
    friend bool operator==(const ModifierName& a, const char* b) { return *a.m_text == std::string_view(b); }

    friend std::ostream& operator<<(std::ostream& out, const ModifierName& name);

private:
    const std::string* m_text;
};

} // namespace Tallowmere::ModifierSystem

namespace Tallowmere::Engine {
// Content reads a name as a string through its own codec (framework/ModifierSystem/ModifierNameCodec.h):
// declared here so that a field of this type cannot fall back to the record codec where that header is
// missing.
template <class T, class Enable>
struct Codec;
template <>
struct Codec<ModifierSystem::ModifierName, void>;
} // namespace Tallowmere::Engine
