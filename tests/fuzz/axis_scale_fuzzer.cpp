// The axis scale and its tick labels: any data extent, any fixed ends and
// step, any interval limit. The input is a byte of switches (which ends and
// the step are fixed, the moves toward zero, the label format), a byte for
// the interval limit, then five doubles: the data's minimum and maximum,
// the fixed minimum, maximum and step. The scale must end (the run's time
// limit catches a loop), have finite ends with the minimum below the
// maximum, a positive step, and a bounded list of finite ticks whose
// labels can be made.
#include "chart/axis_scale.h"
#include "chart/number_format.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  double numbers[5] = {};
  if (size < 2 + sizeof numbers) return 0;
  const std::uint8_t switches = data[0];
  const int intervals = 1 + data[1] % 12;
  std::memcpy(numbers, data + 2, sizeof numbers);

  using namespace chart;
  chart::Axis axis;
  axis.minimumAuto = !(switches & 1);
  axis.maximumAuto = !(switches & 2);
  axis.stepAuto = !(switches & 4);
  axis.minimum = numbers[2];
  axis.maximum = numbers[3];
  axis.step = numbers[4];
  chart::ScaleRules rules;
  rules.maxIntervals = intervals;
  rules.towardZero = switches & 8;
  rules.timeSteps = switches & 32;
  // A fixed end is what the settings' fields accept: a finite number.
  if ((!axis.minimumAuto && !std::isfinite(axis.minimum)) || (!axis.maximumAuto && !std::isfinite(axis.maximum)))
    return 0;

  const chart::Scale scale = chart::AutomaticScale(axis, numbers[0], numbers[1], rules);
  Check(std::isfinite(scale.minimum) && std::isfinite(scale.maximum) && std::isfinite(scale.step));
  Check(scale.minimum < scale.maximum && std::isfinite(scale.maximum - scale.minimum));
  Check(scale.step > 0);

  static const chart::NumberFormat general, date(QStringLiteral("dd.mm.yyyy hh:mm:ss"));
  const chart::NumberFormat& format = switches & 16 ? date : general;
  for (const chart::Scale& s : {scale, chart::Scale{numbers[2], numbers[3], numbers[4]}}) {
    const std::vector<double> ticks = chart::TickValues(s, 200, switches & 64 ? 7 : 1);
    Check(ticks.size() <= 200);
    for (double t : ticks) {
      Check(std::isfinite(t));
      Check(!format.Text(t).isEmpty());
    }
  }
  return 0;
}
