/*
 * Runs the whole soak on one driver session: makes a control in slot 0, fills it in chunks, puts
 * it through seeded random actions with an invariant check at intervals, then has the lines read
 * back and the controls destroyed. The order matters, since each step works on the controls as the
 * last one left them. The first failure is put into words in figures.broken and ends the run,
 * returned with the figures gathered so far.
 */
#include "soak_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "common/progress.h"
#include "driver/action_session.h"
#include "driver/stop_signals.h"
#include "random_actions.h"
#include "store/control_record.h"

namespace soak {
namespace {

using Clock = std::chrono::steady_clock;

// RandomActions spares the control that an even slot byte names, so this must stay the slot it
// spares.
constexpr std::size_t SOAKED_SLOT = 0;
// Lines are filled in chunks, each with a prefix of its own so that every text differs.
constexpr long FILL_CHUNK = 50'000;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A run-mode control in the slot, with no stored properties, made by the Create action.
void CreateRunMode(driver::ActionSession& session, std::size_t slot) {
    driver::ActionWriter create;
    create.Byte(static_cast<std::uint8_t>(slot)).Byte(0).Byte(0);
    driver::ActionReader arguments(create.Bytes().data(), create.Bytes().size());
    session.Do(driver::Action::Create, arguments);
}

long Fill(driver::ActionSession& session, long lines) {
    common::Progress progress(stdout, "fill", lines);
    long filled = 0;
    while (filled < lines) {
        driver::StopIfAsked();
        // 120,000 lines go in as chunks of 50,000, 50,000 and 20,000, prefixed "soak 0.", "soak
        // 1." and "soak 2.".
        const long chunk = std::min(FILL_CHUNK, lines - filled);
        const std::string prefix = "soak " + std::to_string(filled / FILL_CHUNK) + ".";
        const long taken = static_cast<long>(session.AddLines(SOAKED_SLOT, static_cast<std::size_t>(chunk), prefix));
        filled += taken;
        progress.Update(filled);
        // A short chunk ends the fill; the caller notices by comparing the count returned with the
        // one asked for.
        if (taken < chunk) break;
    }
    progress.Finish(filled);
    return filled;
}

}  // namespace

SoakFigures RunSoak(const SoakOptions& options) {
    SoakFigures figures;
    driver::ActionSession session;
    CreateRunMode(session, SOAKED_SLOT);
    if (!session.Control(SOAKED_SLOT)) {
        figures.broken = "the control could not be made";
        return figures;
    }

    Clock::time_point start = Clock::now();
    figures.linesFilled = Fill(session, options.lines);
    figures.fillSeconds = SecondsSince(start);
    if (figures.linesFilled != options.lines) {
        figures.broken = "the fill stopped at line " + std::to_string(figures.linesFilled);
        return figures;
    }

    start = Clock::now();
    RandomActions actions(options.seed);
    common::Progress progress(stdout, "actions", options.actions, "actions");
    for (long done = 0; done < options.actions && !figures.broken; ++done) {
        driver::StopIfAsked();
        const std::vector<std::uint8_t>& bytes = actions.Next();
        // Reads from the buffer that actions owns and fills again at its next call, so it serves
        // for this action only.
        driver::ActionReader input(bytes.data(), bytes.size());
        const driver::Action action = input.Kind();
        session.Do(action, input);
        figures.actionsDone = done + 1;
        // With a check every 1000, a run of 2,500 actions is checked after 1000 and 2000, and the
        // last 500 wait for the check at the read-back. checkEvery must not be 0, as it divides
        // here.
        if (figures.actionsDone % options.checkEvery == 0) {
            ++figures.checks;
            if (const std::optional<std::string> broken = session.Check(driver::ReadBack::None))
                figures.broken = "after action " + std::to_string(figures.actionsDone) + " (" +
                                 driver::ActionName(action) + "): " + *broken;
        }
        progress.Update(figures.actionsDone);
    }
    progress.Finish(figures.actionsDone);
    figures.actionSeconds = SecondsSince(start);
    if (figures.broken) return figures;

    // The actions never empty the full control: if it lost its lines, the soak was not one of a full control.
    const std::optional<HCTL> soaked = session.Control(SOAKED_SLOT);
    // Only a count below the lines filled is a loss; a higher one passes.
    if (!soaked || DerefControlRecord(*soaked)->ListCount < options.lines) {
        figures.broken = "the full control lost its lines";
        return figures;
    }
    for (std::size_t slot = 0; slot < driver::ActionSession::SLOTS; ++slot)
        if (const std::optional<HCTL> control = session.Control(static_cast<std::uint8_t>(slot)))
            figures.linesReadBack += DerefControlRecord(*control)->ListCount;
    start = Clock::now();
    if (const std::optional<std::string> broken = session.Check(driver::ReadBack::ListFile))
        figures.broken = "at the read-back: " + *broken;
    figures.readBackSeconds = SecondsSince(start);
    if (figures.broken) return figures;
    // Comes last, since it ends the controls that the steps above read.
    if (const std::optional<std::string> left = session.DestroyAll(options.folder)) figures.broken = *left;
    return figures;
}

}  // namespace soak
