#include "payload/link_refusal.h"

#include "state/shared_state.h"

namespace quon::payload {

void ShowLinkRefused(const std::string& path, RefusalBox box) {
    const std::string english =
        path +
        " leads to another place: it is a link. The setup writes nothing through links; "
        "remove the link or choose another folder.";
    const std::string russian = path +
                                " ведёт в другое место: это ссылка. Программа установки ничего не записывает "
                                "через ссылки; удалите ссылку или выберите другую папку.";
    if (box == RefusalBox::kWarning)
        state::ShowWarning(english, russian);
    else
        state::ShowError(english, russian);
}

}  // namespace quon::payload
