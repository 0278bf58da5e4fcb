#pragma once
// The strategies the exhaustive search (tools/strategysearch) found, stored
// as its decision tables: the guess of every position of two or more codes
// that the strategy reaches, in preorder from the first guess, the parts of a
// position taken in increasing order of (blacks, whites) and a part of one
// code left out (its code is the guess). The solver rebuilds the tree by
// playing the table over the type's codes. tools/strategysearch/run
// regenerates the tables.
#include <cstddef>
#include <cstdint>

namespace hb::solver::strategies {

// 4 positions, 6 colours, repeats: 5,626 guesses in total, at most five for
// a code (the least total, 5,625, needs six for one code).
extern const std::uint16_t fourSixRepeats[];
extern const std::size_t fourSixRepeatsSize;

// 4 positions, 6 colours, no repeats: 1,435 guesses in total, at most five.
extern const std::uint16_t fourSixNoRepeats[];
extern const std::size_t fourSixNoRepeatsSize;

// 4 positions, 8 colours, repeats: 20,471 guesses in total, at most seven
// for a code. Not proved the least: the search with the best 32 guesses of
// each position of more than 150 codes; the least is at least 20,445.
extern const std::uint16_t fourEightRepeats[];
extern const std::size_t fourEightRepeatsSize;

// 4 positions, 8 colours, no repeats: 7,797 guesses in total, the least,
// at most six for a code.
extern const std::uint16_t fourEightNoRepeats[];
extern const std::size_t fourEightNoRepeatsSize;

} // namespace hb::solver::strategies
