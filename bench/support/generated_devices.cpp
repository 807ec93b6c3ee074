/*
 * Creates the benchmark device files on the first call and keeps their paths in a static list, so
 * later calls in the same process return that list without touching the disk again; GeneratedBytes
 * sums the files' current sizes.
 */
#include "generated_devices.h"

#include "genlog/genlog.h"

#include <QDir>
#include <QFileInfo>
#include <fstream>

namespace bench {

const QStringList& GeneratedDeviceFiles() {
  static const QStringList files = [] {
    const QString directory = QDir::tempPath() + "/tervika-load-bench";
    QDir().mkpath(directory);
    QStringList paths;
    for (int i = 1; i <= kDevices; ++i) {
      genlog::Options o;
      o.kind = genlog::DeviceKind::Humidity;
      // Each device starts i hours after the common start, so device 3 begins three hours later
      // than the start.
      o.startSeconds = genlog::Seconds(2020, 1, 1, 0, 0, 0) + i * 3600;
      o.intervalSeconds = 600;
      o.count = kSamples;
      o.seed = std::uint32_t(i);
      // The number is padded to three digits, giving for example device-007-8192.txt.
      const QString path = QString("%1/device-%2-%3.txt").arg(directory).arg(i, 3, 10, QChar('0')).arg(kSamples);
      paths << path;
      // A file that already has content is kept, so later runs reuse it.
      if (QFileInfo(path).size() > 0) continue;
      std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
      genlog::Write(o, out);
    }
    return paths;
  }();
  return files;
}

qint64 GeneratedBytes() {
  qint64 total = 0;
  for (const QString& path : GeneratedDeviceFiles()) total += QFileInfo(path).size();
  return total;
}

}  // namespace bench
