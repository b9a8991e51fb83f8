#pragma once

// A measurement of the program paired with its anchor, so that their ratio means something on a
// machine whose speed drifts: each round runs the two in turn (program, anchor, anchor, program:
// a drift within the round falls on both alike), and each benchmark repetition is one round. The
// counters of a round are the median time of one operation on each side and their ratio; the
// bench scripts print the median ratio over the rounds and its range.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace paired {

// One side of a pairing: does one operation and returns the seconds that count.
using Side = std::function<double()>;

// The processor time of the calling thread, in seconds.
inline double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t mid = v.size() / 2;
    return v.size() % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
}

struct Turns {
    double seconds = 0.25;  // of counted time for each side's turn, and at least...
    int operations = 1;     // ...this many operations
    // Runs before each turn, not counted (bringing a window to the front, say).
    std::function<void()> beforeOurs, beforeAnchor;
    // One turn each per round instead of two, the order changing from round to round: for
    // operations so long that four turns a round would take too long.
    bool oneTurnEach = false;
};

// One uncounted-time turn each per round: for the long operations.
inline Turns OneTurnEach() {
    Turns turns;
    turns.seconds = 0;
    turns.oneTurnEach = true;
    return turns;
}

// One round: the program's side and the anchor's take two turns each, in the order program,
// anchor, anchor, program (or one each, see Turns).
inline void Round(benchmark::State& state, const Side& ours, const Side& anchor, const Turns& turns = {}) {
    std::vector<double> mine, theirs;
    auto turn = [&](const Side& side, const std::function<void()>& before, std::vector<double>& into) {
        if (before) before();
        double counted = 0;
        for (int n = 0; n < turns.operations || counted < turns.seconds; ++n) {
            const double t = side();
            into.push_back(t);
            counted += t;
        }
    };
    static int rounds = 0;  // over the whole run: each repetition is a round, and they alternate
    for (auto _ : state) {
        if (!turns.oneTurnEach) {
            turn(ours, turns.beforeOurs, mine);
            turn(anchor, turns.beforeAnchor, theirs);
            turn(anchor, turns.beforeAnchor, theirs);
            turn(ours, turns.beforeOurs, mine);
        } else if (++rounds % 2) {
            turn(ours, turns.beforeOurs, mine);
            turn(anchor, turns.beforeAnchor, theirs);
        } else {
            turn(anchor, turns.beforeAnchor, theirs);
            turn(ours, turns.beforeOurs, mine);
        }
        state.SetIterationTime(median(mine));
    }
    const double a = median(mine), b = median(theirs);
    state.counters["ours_ms"] = 1000 * a;
    state.counters["anchor_ms"] = 1000 * b;
    state.counters["ratio"] = b > 0 ? a / b : 0;
}

// Registers a paired benchmark: every repetition is one round, and the rounds' least and
// greatest figures are reported beside their median.
inline void Rounds(benchmark::internal::Benchmark* b, int rounds = 7) {
    b->Iterations(1)->Repetitions(rounds)->UseManualTime()->Unit(benchmark::kMillisecond);
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    b->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

}  // namespace paired
