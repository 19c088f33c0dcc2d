#pragma once

#include <string>

// Puts plain text (UTF-8) on the desktop's clipboard, in place of what it held.
void SetClipboardText(const std::string& text);
// The clipboard's plain text (UTF-8), empty when it holds none.
std::string GetClipboardText();
