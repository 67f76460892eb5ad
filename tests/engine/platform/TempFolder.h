/*
 * Gives each instance a directory of its own and deletes it recursively on destruction, with
 * helpers that read and write whole files as unaltered bytes.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the test ends.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Tallowmere::Testing {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallowmere-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer. On failure it
        // returns null and m_path stays empty.
        char* made = ::mkdtemp(pattern.data());
        if (made) m_path = made;
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
    }
    // A copy would delete the same directory a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }

private:
    std::filesystem::path m_path;
};

} // namespace Tallowmere::Testing
