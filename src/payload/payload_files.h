// File operations of the installation inside a held folder: whole writes that leave no partial copy behind,
// and the one-step replacement of an installed file. Names are bare file names inside the folder.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "platform/os/held_folder.h"

namespace quon::payload {

// Writes size bytes to name (created new, normal attributes, no sharing while written), flushed to
// disk. The flush runs on a thread of its own while whileFlushing runs here, which is called only once every
// byte was written; the file is flushed and closed when this returns. A short write (a full disk) or a failed
// flush is a failure; on any failure after the file was opened it is removed, so no truncated copy stays
// behind. Fails when anything is already there. Each piece written is shown to written, in order, as it goes.
bool WriteWholeFile(const platform::HeldFolder& folder, const std::string& name, const void* data,
                    std::size_t size, const std::function<void()>& whileFlushing = {},
                    const std::function<void(const void* piece, std::size_t size)>& written = {});

// Whether an installed file may be replaced, where deleting it would be refused: it is read-only, or it is
// held open without delete or write sharing (a reader, a running program).
bool CanReplaceInstalled(const platform::HeldFolder& folder, const std::string& name);

// Puts the complete file temp in place of name in one step; name keeps its old content when this fails.
bool ReplaceInstalled(const platform::HeldFolder& folder, const std::string& temp, const std::string& name);

// Gives the complete file temp the name name, where no file is yet, in one step.
bool NameFreshFile(const platform::HeldFolder& folder, const std::string& temp, const std::string& name);

}  // namespace quon::payload
