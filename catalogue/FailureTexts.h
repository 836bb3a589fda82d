#pragma once
// What the main window tells the user when a binding does not work: the hotkeys that a
// start could not register, and a file that a hotkey could not open.

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/HotKeyCatalogue.h"
#include "platform/ShownText.h"

// "以下热键未能注册：" and one line per binding: "Ctrl+" and the key name as the file has
// it, then the reason in full-width brackets. Past kMaxNamedKeys bindings, one line says
// how many more there are, so that the box stays within the screen.
inline constexpr std::size_t kMaxNamedKeys = 20;
ShownText UnregisteredBindingsText(const std::vector<UnregisteredBinding>& bindings);

// "无法打开：" and the path; the system's reason on a second line, when it has one.
ShownText CannotOpenText(std::string_view path, std::string_view systemReason);
