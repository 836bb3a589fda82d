#pragma once
// The steps a user takes in Keyrunner's main window, each finished only when the window
// shows its outcome. A step that fails says what the window system showed instead.

#include <gtest/gtest.h>

#include "platform/win32/WindowsApi.h"

#include <optional>
#include <string>

#include "MainWindow.h"
#include "MessageBoxes.h"

namespace e2e {

// "选择启动程序", then the file name typed into the open-file dialog and Enter; done when
// the path box shows the path and the main window is active again with the focus back on
// the button, as a modal dialog leaves its owner.
::testing::AssertionResult ChooseProgram(DWORD processId, const MainWindow& window,
                                         const std::string& path);
// The same with a path in UTF-16, whatever the code page can hold, done when the path box
// shows `shown`.
::testing::AssertionResult ChooseProgramShownAs(DWORD processId, const MainWindow& window,
                                                const std::wstring& path, const std::string& shown);
// The same, going into the file's folder first and then typing only its name.
::testing::AssertionResult ChooseProgramInItsFolder(DWORD processId, const MainWindow& window,
                                                    const std::string& path);
// A click into the key box, then the key; done when the key box shows `shownName`.
::testing::AssertionResult PressKeyInKeyBox(const MainWindow& window, WORD key,
                                            const std::string& shownName);
// How the program is chosen: by its path typed in, or by its folder and then its name.
enum class ChosenBy { Path, NameInItsFolder };
// The user's whole Add: the program chosen, the key pressed in the key box until it shows
// `keyName`, then "添加"; done when its box "热键设置成功！" is open. That box goes, still
// open, into `added` when it is given; otherwise it is answered and closed.
::testing::AssertionResult AddBinding(DWORD processId, const MainWindow& window,
                                      const std::string& path, WORD key,
                                      const std::string& keyName,
                                      std::optional<MessageBoxWindow>* added = nullptr,
                                      ChosenBy chosen = ChosenBy::Path);
// A double-click on line `index` of the list, then Yes to "确定删除吗?"; done when the
// question has gone. The save that follows the deletion shows its own box.
::testing::AssertionResult DeleteLine(DWORD processId, const MainWindow& window, int index);
// Presses the button and waits for the message box with that text.
std::optional<MessageBoxWindow> PressAndWaitForBox(DWORD processId, const MainWindow& window,
                                                   int buttonId, const std::string& text);
// Answers the box and waits until it has gone.
bool AnswerAndWait(const MessageBoxWindow& box, int buttonId);

}  // namespace e2e
