#pragma once
// A random source for the photo saver's tests: hands out scripted draws in order and
// records what was asked of it.
#include "RandomSource.h"

#include <deque>
#include <stdexcept>
#include <vector>

class TScriptedRandom : public photosaver::TRandomSource {
public:
  explicit TScriptedRandom(std::deque<int> draws = {}) : FDraws(std::move(draws)) {}
  void Randomize() override { ++Seeds; }
  int Random(int n) override {
    Ranges.push_back(n);
    if (FDraws.empty()) return 0;
    const int v = FDraws.front();
    FDraws.pop_front();
    if (v < 0 || v >= n) throw std::logic_error("scripted draw out of range");
    return v;
  }
  void Add(std::initializer_list<int> draws) { FDraws.insert(FDraws.end(), draws); }
  bool Used() const { return FDraws.empty(); }

  int Seeds = 0;
  std::vector<int> Ranges; // the n of every draw, in order

private:
  std::deque<int> FDraws;
};
