#include "payload/carried_digests.h"

#include <string_view>

#include "payload/crc32.h"
#include "payload/digest_table.h"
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

bool IsAsRecorded(const std::string& resName, const std::string& fileType,
                  const platform::ResourceView& bytes) {
    std::string_view table;
    if (!FindTable(table)) return false;
    const std::optional<RecordedDigest> recorded = FindRecordedDigest(table, fileType, resName);
    if (!recorded) return false;
    // Read as the copy was written, through views that leave no page of the image resident.
    std::uint32_t crc = 0;
    platform::ForEachImagePiece(bytes.data, bytes.size, [&crc](const void* piece, std::size_t size) {
        crc = Crc32(piece, size, crc);
        return true;
    });
    return RecordedDigest{bytes.size, crc} == *recorded;
}

void ShowDamagedSetup(const std::string& dest) {
    state::ShowError(
        "Can't install " + dest + ": the setup program is damaged. Please obtain a new copy of it.",
        "Не удается установить " + dest +
            ": программа установки повреждена. Получите новую копию программы установки.");
}

}  // namespace quon::payload
