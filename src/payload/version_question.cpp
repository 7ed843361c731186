#include "payload/version_question.h"

#include <windows.h>

#include "lang/entry_names.h"
#include "lang/lang_unit.h"
#include "platform/os/ui_seam.h"
#include "state/shared_state.h"

namespace quon::payload {
namespace {

constexpr UINT kQuestionType = MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL | MB_TOPMOST;  // 0x00042024

}  // namespace

int AskReplaceOlder(const std::string& dest, const std::string& newVersion,
                    const std::string& installedVersion) {
    auto& ui = platform::Ui();
    if (lang::CurrentModuleIndex >= 0) {
        const std::string text = lang::LangTextFormat(lang::entry::kOlderFileVer, {dest}, false) + "\r\n" +
                                 newVersion + "<" + installedVersion;
        return ui.messageBoxEx(nullptr, text, lang::LangString(lang::entry::kSoundQuest), kQuestionType,
                               lang::MessageBoxLanguage());
    }
    if (state::RussianUi) {
        const std::string text = "Устанавливаемый файл " + dest + "\r\n" +
                                 "более старой версии, чем уже установленный.\r\n\r\n" +
                                 "Действительно ли Вы хотите заменить уже имеющийся\r\n" + "файл версии " +
                                 installedVersion + " на более старый версии " + newVersion + "?";
        return ui.messageBoxEx(nullptr, text, "Резонный вопрос", kQuestionType,
                               MAKELANGID(LANG_RUSSIAN, SUBLANG_NEUTRAL));
    }
    const std::string text = dest + " file installing is of older version\r\n" +
                             "than the same already installed.\r\n\r\n" +
                             "Do you really want to replace existing\r\n" + "new file version " +
                             installedVersion + " with an older file version " + newVersion + "?";
    return ui.messageBox(nullptr, text, "Sound question", kQuestionType);
}

}  // namespace quon::payload
