// A repeating clock for elements that move by themselves (the flash
// element's frames and its track bar's polling): a Qt timer in the viewer,
// and in tests a clock the test advances by hand, installed for all clocks
// made while it is in place.
#pragma once

#include <functional>
#include <memory>

class QObject;

namespace remont {

class TTicker {
 public:
  virtual ~TTicker() = default;
  // Ticks every interval milliseconds from now on, until stopped.
  virtual void Start(int interval_ms) = 0;
  virtual void Stop() = 0;
  virtual bool Active() const = 0;
  virtual int Interval() const = 0;

  std::function<void()> OnTick;
};

// A clock for owner, which keeps it (a Qt timer unless a test installed its own).
std::unique_ptr<TTicker> MakeTicker(QObject* owner);

// Replaces the making of clocks; returns what was installed before (an empty
// function is the Qt timer).
using TickerFactory = std::function<std::unique_ptr<TTicker>(QObject* owner)>;
TickerFactory SetTickerFactory(TickerFactory factory);

}  // namespace remont
