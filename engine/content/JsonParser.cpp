/*
 * Turns JSON text into an ordered document while enforcing the limits during parsing, not
 * afterwards. The library's SAX parser calls LimitedBuilder for each token; the builder appends
 * the value to the innermost open container and returns false to stop at the first problem. Its
 * stack of open containers serves both to place values and to work out the pointer for an error.
 * Parse runs the builder and hands over the finished root, or null with the error filled in.
 */
#include "engine/content/JsonParser.h"

#include "engine/content/JsonPointer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace Tallowmere::Engine {

namespace {

// Builds an ordered_json document while counting depth, values and string sizes. Members are appended
// straight to the object's storage (ordered_map's own insert searches linearly, which a hostile object
// with many keys would turn quadratic); duplicates are found once the object closes, by sorting.
class LimitedBuilder final : public nlohmann::json_sax<Json> {
public:
    // Keeps references to the caller's limits and strings, so the builder must not outlive the
    // Parse call that makes it.
    LimitedBuilder(const JsonLimits& limits, std::string& error, std::string& pointer)
        : m_limits(limits), m_error(error), m_pointer(pointer) {}

    std::unique_ptr<Json> Take() { return std::move(m_root); }

    bool null() override { return Add(Json(nullptr)) != nullptr; }
    bool boolean(bool v) override { return Add(Json(v)) != nullptr; }
    bool number_integer(number_integer_t v) override { return Add(Json(v)) != nullptr; }
    bool number_unsigned(number_unsigned_t v) override { return Add(Json(v)) != nullptr; }
    bool number_float(number_float_t v, const string_t&) override { return Add(Json(v)) != nullptr; }
    bool string(string_t& v) override {
        // Checked before the value is added, so the pointer in the error names the place this
        // string would have taken.
        if (v.size() > m_limits.maxStringBytes)
            return Fail("a string is longer than the limit of " + std::to_string(m_limits.maxStringBytes) +
                        " bytes");
        return Add(Json(std::move(v))) != nullptr;
    }
    bool binary(binary_t&) override { return Fail("binary values are not content"); }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& k) override {
        if (k.size() > m_limits.maxStringBytes) return Fail("a key is longer than the limit");
        // Held until its value arrives, since a key and its value come as separate callbacks.
        m_key = std::move(k);
        m_haveKey = true;
        return true;
    }
    bool end_object() override {
        Json* object = m_stack.back();
        // Must run before Close, while the object is still on the stack and PointerHere can name
        // it.
        if (!CheckDuplicates(*object)) return false;
        Close();
        return true;
    }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override {
        Close();
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        // A limit or duplicate error recorded earlier is more precise, so it is kept.
        if (!m_failed) {
            std::string what = ex.what();
            // "[json.exception.parse_error.101] parse error at line 1, column 5: ..." -> the readable part.
            size_t close = what.find("] ");
            if (close != std::string::npos) what = what.substr(close + 2);
            if (what.size() > 200) what = what.substr(0, 200) + "...";
            m_error = "invalid JSON: " + what;
            m_pointer.clear();
            m_failed = true;
        }
        return false;
    }

private:
    bool Fail(std::string message, bool atChild = true) {
        // The first problem wins; later calls still return false but leave the message and pointer
        // alone.
        if (!m_failed) {
            m_error = std::move(message);
            m_pointer = PointerHere(atChild);
            m_failed = true;
        }
        return false;
    }

    // The pointer of the value being read (atChild) or of the innermost open container.
    std::string PointerHere(bool atChild) const {
        std::string p;
        for (size_t i = 0; i < m_stack.size(); ++i) {
            const Json& j = *m_stack[i];
            bool innermost = i + 1 == m_stack.size();
            if (innermost && !atChild) break;
            if (j.is_array()) {
                // A value about to be added to the innermost array gets index n, as it is not
                // stored yet. In an outer array the open child is already stored, so its index is
                // n - 1. For {"a": [1, 2, X the object gives "/a" and the array holds two values,
                // so X is at "/a/2".
                size_t n = j.size();
                JsonPointer::AppendIndex(p, innermost ? n : (n ? n - 1 : 0));
            } else if (!innermost) {
                const auto& obj = j.get_ref<const Json::object_t&>();
                // The open child is the last member added, so its key is the next step of the
                // path.
                if (!obj.empty()) JsonPointer::AppendKey(p, obj.back().first);
            } else if (m_haveKey) {
                JsonPointer::AppendKey(p, m_key);
            }
        }
        return p;
    }

    Json* Add(Json&& value) {
        // Containers count as values, keys do not: [1, 2] counts as three.
        if (++m_values > m_limits.maxValues) {
            Fail("the file holds more than " + std::to_string(m_limits.maxValues) + " values");
            return nullptr;
        }
        // The first value becomes the root. It lives on the heap, so its address stays valid while
        // the stack points to it.
        if (m_stack.empty()) {
            m_root = std::make_unique<Json>(std::move(value));
            return m_root.get();
        }
        Json& top = *m_stack.back();
        if (top.is_array()) {
            auto& array = top.get_ref<Json::array_t&>();
            array.push_back(std::move(value));
            return &array.back();
        }
        auto& object = top.get_ref<Json::object_t&>();
        using Storage = std::vector<std::pair<const std::string, Json>>;
        // The ordered object derives from this vector; the cast reaches its plain append and skips
        // the search for an equal key.
        auto& storage = static_cast<Storage&>(object);
        storage.emplace_back(std::move(m_key), std::move(value));
        m_haveKey = false;
        return &storage.back().second;
    }

    bool Open(Json&& container) {
        // With a limit of 64, the container that would be the 65th open at once is refused.
        if (static_cast<int>(m_stack.size()) >= m_limits.maxDepth)
            return Fail("the values nest deeper than " + std::to_string(m_limits.maxDepth) + " levels");
        Json* added = Add(std::move(container));
        if (!added) return false;
        // The pointer leads into the parent's storage. It stays valid because nothing is added to
        // the parent until this child closes and is popped.
        m_stack.push_back(added);
        return true;
    }

    void Close() { m_stack.pop_back(); }

    bool CheckDuplicates(const Json& object) {
        const auto& members = object.get_ref<const Json::object_t&>();
        if (members.size() < 2) return true;
        // Sorts pointers, so neither the keys nor the file order of the members change. Equal keys
        // end up side by side: b, a, b becomes a, b, b, and the last pair matches.
        std::vector<const std::string*> keys;
        keys.reserve(members.size());
        for (const auto& m : members)
            keys.push_back(&m.first);
        std::sort(keys.begin(), keys.end(),
                  [](const std::string* a, const std::string* b) { return *a < *b; });
        for (size_t i = 1; i < keys.size(); ++i) {
            if (*keys[i] == *keys[i - 1])
                return Fail("the key '" + JsonPointer::Shorten(*keys[i]) + "' is given twice in one object",
                            false);
        }
        return true;
    }

    const JsonLimits& m_limits;
    std::string& m_error;
    std::string& m_pointer;
    std::unique_ptr<Json> m_root;
    std::vector<Json*> m_stack;
    std::string m_key;
    bool m_haveKey = false;
    // Runs over the whole document and is not reduced when a container closes.
    size_t m_values = 0;
    bool m_failed = false;
};

} // namespace

std::unique_ptr<Json> JsonParser::Parse(std::string_view text, std::string& error, std::string& pointer,
                                        const JsonLimits& limits) {
    error.clear();
    pointer.clear();
    LimitedBuilder builder(limits, error, pointer);
    bool ok = false;
    try {
        // The final argument makes the parser refuse anything but whitespace after the root value.
        ok = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, true);
    } catch (const std::exception& e) {
        // Covers exceptions thrown out of the parser, such as a failed allocation, without
        // replacing a message already recorded.
        if (error.empty()) error = std::string("invalid JSON: ") + e.what();
        ok = false;
    }
    if (!ok) {
        if (error.empty()) error = "invalid JSON";
        return nullptr;
    }
    std::unique_ptr<Json> root = builder.Take();
    if (!root) {
        error = "the file is empty";
        return nullptr;
    }
    return root;
}

} // namespace Tallowmere::Engine
