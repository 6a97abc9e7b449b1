/*
 * Makes the repeating clocks. When a factory has been installed through SetTickerFactory, that
 * factory builds each clock; otherwise MakeTicker returns a QTimer-based clock whose timeout calls
 * OnTick whenever OnTick is set.
 */
#include "elements/qt/Ticker.h"

#include <QTimer>

namespace remont {
namespace {

class TTimerTicker : public TTicker {
 public:
  TTimerTicker() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (OnTick) OnTick();
    });
  }
  void Start(int interval_ms) override { timer_.start(interval_ms); }
  void Stop() override { timer_.stop(); }
  bool Active() const override { return timer_.isActive(); }
  int Interval() const override { return timer_.interval(); }

 private:
  QTimer timer_;
};

TickerFactory& Factory() {
  static TickerFactory factory;
  return factory;
}

}  // namespace

std::unique_ptr<TTicker> MakeTicker(QObject* owner) {
  if (Factory()) return Factory()(owner);
  return std::make_unique<TTimerTicker>();
}

TickerFactory SetTickerFactory(TickerFactory factory) {
  // The old factory is moved out before the new one is moved in, so the caller gets back exactly
  // what was installed, including an empty function.
  TickerFactory previous = std::move(Factory());
  Factory() = std::move(factory);
  return previous;
}

}  // namespace remont
