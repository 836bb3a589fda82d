/*
 * Builds the warnings about failed bindings, keeping the program's own wording (AddFixed) apart
 * from key names, paths and system reasons (AddSystem).
 */
#include "catalogue/FailureTexts.h"

namespace {

const char* ReasonText(RegistrationFailure reason) {
    switch (reason) {
    case RegistrationFailure::HeldElsewhere: return "（已被其他程序占用）";
    case RegistrationFailure::NoFunctionKey: return "（不是F2到F12的功能键）";
    case RegistrationFailure::PathNotWhole: return "（路径含有当前代码页无法表示的字符）";
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return "";
}

}  // namespace

ShownText UnregisteredBindingsText(const std::vector<UnregisteredBinding>& bindings) {
    ShownText text = "以下热键未能注册：";
    for (std::size_t i = 0; i < bindings.size() && i < kMaxNamedKeys; ++i) {
        text.AddFixed("\nCtrl+").AddSystem(bindings[i].keyName).AddFixed(ReasonText(bindings[i].reason));
    }
    // With 23 bindings, 20 get their own line and this one counts 3 more; with exactly 20 it is
    // left out.
    if (bindings.size() > kMaxNamedKeys)
        text.AddFixed("\n……另有" + std::to_string(bindings.size() - kMaxNamedKeys) + "个");
    return text;
}

ShownText CannotOpenText(std::string_view path, std::string_view systemReason) {
    ShownText text = "无法打开：";
    text.AddSystem(path);
    if (!systemReason.empty()) text.AddFixed("\n").AddSystem(systemReason);
    return text;
}
