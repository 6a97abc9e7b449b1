// Clocks the test moves by hand: while a FakeClocks lives, every clock an
// element makes (elements/qt/Ticker.h) is a FakeTicker, which ticks only
// when Tick is called, and only while it runs.
#pragma once

#include <memory>

#include "elements/qt/Ticker.h"

namespace remont::test {

class FakeTicker : public TTicker {
 public:
  void Start(int interval_ms) override {
    active_ = true;
    interval_ = interval_ms;
  }
  void Stop() override { active_ = false; }
  bool Active() const override { return active_; }
  int Interval() const override { return interval_; }

 private:
  bool active_ = false;
  int interval_ = 0;
};

class FakeClocks {
 public:
  FakeClocks() {
    previous_ = SetTickerFactory([](QObject*) { return std::make_unique<FakeTicker>(); });
  }
  ~FakeClocks() { SetTickerFactory(previous_); }
  FakeClocks(const FakeClocks&) = delete;
  FakeClocks& operator=(const FakeClocks&) = delete;

 private:
  TickerFactory previous_;
};

// Ticks the clock times times, each only while it runs.
inline void Tick(TTicker& clock, int times = 1) {
  for (int i = 0; i < times; ++i)
    if (clock.Active() && clock.OnTick) clock.OnTick();
}

}  // namespace remont::test
