// Words that come from a file or a path, made safe to print on a terminal: a name or a field a
// stranger wrote may hold escape sequences that retitle or clear the terminal, or line breaks that
// forge a line of their own.
#pragma once

#include <string>

// `text` with every control character (C0, DEL and the C1 range, as bytes or as UTF-8), every
// byte that is not part of valid UTF-8 and the backslash written as \xNN; other UTF-8 (Japanese
// names included) is kept as it is.
std::string printable_text(const std::string& text);
