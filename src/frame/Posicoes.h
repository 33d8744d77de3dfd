#pragma once
// The positions of a field in a fixed-width record, as the layouts give them.
namespace darvo::fin {

// From-to positions, 1-based, both ends included.
struct Posicoes {
    int from;
    int to;
};

// Positions first..last of the text that stands at p (counted from 1 within it).
constexpr Posicoes parte(Posicoes p, int first, int last) { return {p.from + first - 1, p.from + last - 1}; }

}  // namespace darvo::fin
