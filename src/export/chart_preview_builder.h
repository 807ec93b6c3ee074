// Export: the steps of one export and the sheets it fills.
// Builds the preview's chart on a thread of its own, so that the window
// keeps answering while a large chart is read and built. Each request hands
// over a copy of what the build needs (the workspace's lists are shared
// until the window changes them). The newest request wins: it replaces one
// still waiting, and the build under way, no longer wanted, stops at its
// next device.
#pragma once

#include "export/chart_preview.h"
#include "workspace/workspace.h"

#include <QLocale>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace export_ {

class ChartPreviewBuilder {
public:
  // Called on the builder's thread with each finished build and the number
  // its request got, unless a newer request came before it finished.
  using Built = std::function<void(std::shared_ptr<const ChartPreview> preview, std::uint64_t number)>;

  explicit ChartPreviewBuilder(Built built);
  // Stops the build under way and waits for it.
  ~ChartPreviewBuilder();
  ChartPreviewBuilder(const ChartPreviewBuilder&) = delete;
  ChartPreviewBuilder& operator=(const ChartPreviewBuilder&) = delete;

  // Returns the request's number; numbers grow with each request.
  std::uint64_t Request(workspace::Workspace workspace, ExportRequest request, const QLocale& locale);

private:
  struct Job {
    workspace::Workspace workspace;
    ExportRequest request;
    QLocale locale;
    std::uint64_t number = 0;
  };
  void Run();

  const Built built_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Job> waiting_;
  std::atomic<std::uint64_t> newest_{0};
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace export_
