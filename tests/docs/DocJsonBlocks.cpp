#include "tests/docs/DocJsonBlocks.h"

#include <cctype>

namespace Tallowmere::Testing {

namespace {

constexpr std::string_view kFence = "```";
constexpr std::string_view kElision = "...";

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::string WithoutSpace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) out += c;
    return out;
}

} // namespace

std::vector<DocJsonBlock> ReadJsonBlocks(std::string_view markdown) {
    std::vector<DocJsonBlock> blocks;
    DocJsonBlock* open = nullptr;
    bool inOtherFence = false;
    int number = 0;
    size_t start = 0;
    while (start < markdown.size()) {
        size_t end = markdown.find('\n', start);
        if (end == std::string_view::npos) end = markdown.size();
        const std::string_view line = markdown.substr(start, end - start);
        start = end + 1;
        ++number;
        const std::string_view trimmed = Trim(line);
        const bool fence = trimmed.substr(0, kFence.size()) == kFence;
        // A fence closes a block only without an info string: "```json" inside a code block is code.
        const bool closingFence = fence && trimmed.find_first_not_of('`') == std::string_view::npos;
        if (open) {
            if (closingFence) {
                open = nullptr;
            } else {
                open->text.append(line);
                open->text += '\n';
            }
            continue;
        }
        if (inOtherFence) {
            if (closingFence) inOtherFence = false;
            continue;
        }
        if (!fence) continue;
        const std::string_view info = Trim(trimmed.substr(kFence.size()));
        const std::string_view language = info.substr(0, info.find(' '));
        if (language != "json") {
            inOtherFence = true;
            continue;
        }
        DocJsonBlock block;
        block.line = number;
        const std::string_view rest = Trim(info.substr(language.size()));
        if (rest == "fragment") {
            block.fragment = true;
        } else {
            block.path = std::string(rest);
        }
        blocks.push_back(std::move(block));
        open = &blocks.back();
    }
    return blocks;
}

bool IsShortened(const DocJsonBlock& block) {
    return block.text.find(kElision) != std::string::npos;
}

bool IsExcerptOf(std::string_view quote, std::string_view file) {
    const std::string whole = WithoutSpace(file);
    size_t at = 0;
    size_t from = 0;
    while (true) {
        const size_t elision = quote.find(kElision, from);
        const std::string piece = WithoutSpace(
            quote.substr(from, elision == std::string_view::npos ? std::string_view::npos : elision - from));
        if (!piece.empty()) {
            const size_t found = whole.find(piece, at);
            if (found == std::string::npos) return false;
            at = found + piece.size();
        }
        if (elision == std::string_view::npos) return true;
        from = elision + kElision.size();
    }
}

} // namespace Tallowmere::Testing
