// What a step gives back whose failure shows its own box (state::ShowError, ShowWarning or a box of its
// unit's own), so that the rule its callers follow is in the step's type rather than in a comment.
#pragma once

namespace quon::state {

// kReported: the step failed and has shown the box that says so; the caller stops too, and shows no box of
// its own for it (no second error, no completion box). kDone: the caller goes on.
// Not an enum class, so that it still converts to bool (kDone is true) where a caller or a test checks it as
// one.
enum [[nodiscard]] Outcome : bool{kReported = false, kDone = true};

}  // namespace quon::state
