// QvrnxHelp.h - CQVRNXHelp: opens the help page of a catalogue id (21000 to 21008).
#pragma once

class QWidget;

namespace qvrnx {

class CQVRNXHelp {
  public:
    explicit CQVRNXHelp(QWidget* owner) : owner_(owner) {}
    // False (after 10042) when the page is missing or cannot be opened.
    bool ShowHelp(int pageId) const;

  private:
    QWidget* owner_;
};

}  // namespace qvrnx
