// What a reader, a writer or a command gives back: whether its work was done, and what the
// user is to be told about it, in order. The window shows each notice as its message box
// (ShowOutcome, app/messages.h); the command line prints them as its error lines. Neither
// text is made here.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vf {

struct Notice {
    enum class Kind {
        kMessage,          // message `number` of the message table, followed by `detail`
        kPointLimit,       // "Pas plus de 6000 points": a read stopped at the point limit
        kPointCount,       // a recognition's "Nombre de points : <count>", title "Test"
        kPointsOverLimit,  // the same under the title "Nombre de points > 6000"
    };
    Kind kind = Kind::kMessage;
    int number = 0;  // kMessage: resources/message_ids.h
    std::optional<std::string> detail;
    int count = 0;  // kPointCount, kPointsOverLimit
};

inline Notice MessageNotice(int number, std::optional<std::string> detail = std::nullopt) {
    return {Notice::Kind::kMessage, number, std::move(detail), 0};
}
inline Notice PointLimitNotice() { return {Notice::Kind::kPointLimit, 0, std::nullopt, 0}; }
inline Notice PointCountNotice(int count) {
    return {Notice::Kind::kPointCount, 0, std::nullopt, count};
}
inline Notice PointsOverLimitNotice(int count) {
    return {Notice::Kind::kPointsOverLimit, 0, std::nullopt, count};
}

enum class OutcomeStatus {
    kDone,      // the work was done, perhaps with notices (a read kept up to the limit)
    kFailed,    // not done; the notices say why (none: a file that could not be opened)
    kDeclined,  // not done: the user did not answer Yes to a question on the way
    kRefused,   // not done, nothing touched: what is there cannot be written so (the notice says
                // why)
};

struct Outcome {
    OutcomeStatus status = OutcomeStatus::kDone;
    std::vector<Notice> notices;

    bool Done() const { return status == OutcomeStatus::kDone; }
    Outcome& Tell(Notice notice) {
        notices.push_back(std::move(notice));
        return *this;
    }
    // The notices of `later` after these; the status stays this one's.
    Outcome& Also(Outcome later) {
        for (Notice& notice : later.notices) notices.push_back(std::move(notice));
        return *this;
    }
};

inline Outcome Failed(std::optional<Notice> notice = std::nullopt) {
    Outcome outcome{OutcomeStatus::kFailed, {}};
    if (notice) outcome.Tell(std::move(*notice));
    return outcome;
}

inline Outcome Refused(Notice why) {
    Outcome outcome{OutcomeStatus::kRefused, {}};
    outcome.Tell(std::move(why));
    return outcome;
}

// A question a writer asks on its way, as a message and its detail: true to go on. The
// window asks it in a box (AskInWindow); the command line answers Yes (AnswerYes).
using Ask = std::function<bool(const Notice& question)>;
inline bool AnswerYes(const Notice&) { return true; }

}  // namespace vf
