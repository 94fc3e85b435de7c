// ProgressSink.h - receives the progress of a long read (the GUI's progress bar).
#pragma once

namespace qvrnx {

class ProgressSink {
  public:
    virtual ~ProgressSink() = default;
    // Progress in thousandths of the whole (1 to 1000).
    virtual void SetProgress(int perMille) = 0;
};

}  // namespace qvrnx
