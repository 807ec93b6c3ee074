// 200 generated two-channel logger files of 8192 samples each, written once
// into a temporary directory and reused by later runs of the benchmarks
// that drive the main window.
#pragma once

#include <QStringList>

namespace bench {

constexpr int kDevices = 200;
constexpr int kSamples = 8192;

const QStringList& GeneratedDeviceFiles();
qint64 GeneratedBytes();

}  // namespace bench
