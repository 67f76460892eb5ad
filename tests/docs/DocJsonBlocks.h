#pragma once
// The JSON examples of the guides in docs/: every fenced block whose info string starts with "json".
// The rest of the info string says what the block is:
//
//   ```json content/levels/level-05.json     a shipped file, quoted whole or shortened with "..."
//   ```json fragment                         a part of a file, or a sketch of files the project does not
//                                            ship: not checked
//   ```json                                  a whole content file of its own, checked beside the shipped
//                                            content
//
// DocsContentTest.cpp runs the content check on them, so the examples of the guides keep up with the
// loader and the shipped files.

#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::Testing {

struct DocJsonBlock {
    int line = 0;     // of the opening fence, 1-based
    std::string path; // the file it quotes, relative to the source root; empty when it names none
    bool fragment = false;
    std::string text; // the lines between the fences
};

std::vector<DocJsonBlock> ReadJsonBlocks(std::string_view markdown);

// Whether the block leaves parts of its file out ("...").
bool IsShortened(const DocJsonBlock& block);

// Whether `quote`, with "..." where parts are left out, is an excerpt of `file`: its pieces appear in
// the file in order. White space does not count.
bool IsExcerptOf(std::string_view quote, std::string_view file);

} // namespace Tallowmere::Testing
