#include "payload/carried_digests.h"

#include <string_view>

#include "payload/crc32.h"
#include "payload/digest_table.h"
#include "platform/os/resources.h"
#include "state/shared_state.h"

namespace quon::payload {

namespace {

// Where the build puts the table (cmake/QuonRecordedDigests.cmake, res/setup.rc.in).
constexpr const char* kTableName = "PAYLOAD";
constexpr const char* kTableType = "DIGESTS";

// The table stays mapped with the image, so it is found once.
bool FindTable(std::string_view& table) {
    static platform::ResourceView view;
    if (!view.data && !platform::FindResourceView(kTableName, kTableType, view)) return false;
    table = std::string_view(view.data, view.size);
    return true;
}

}  // namespace

void CarriedDigest::Add(const void* piece, std::size_t size) {
    crc_ = Crc32(piece, size, crc_);
    size_ += size;
}

bool CarriedDigest::IsAsRecorded(const std::string& resName, const std::string& fileType) const {
    std::string_view table;
    if (!FindTable(table)) return false;
    const std::optional<RecordedDigest> recorded = FindRecordedDigest(table, fileType, resName);
    return recorded && RecordedDigest{size_, crc_} == *recorded;
}

void ShowDamagedSetup(const std::string& dest) {
    state::ShowError(
        "Can't install " + dest + ": the setup program is damaged. Please obtain a new copy of it.",
        "Не удается установить " + dest +
            ": программа установки повреждена. Получите новую копию программы установки.");
}

}  // namespace quon::payload
