// CViewerDocTemplate.h - the document template of the source viewer and the library's entry
// points: InitViewerDll creates a template, the host opens documents and frames with it.
#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

#include "viewer/ViewerExport.h"

namespace qvrnx {

class CViewerTreeDoc;
class CViewerTreeFrame;

// A single-document template: document CViewerTreeDoc, frame CViewerTreeFrame, view
// CViewerTreeView. Its documents live in their frames; deleting the template closes them.
class QVK7T001_API CViewerDocTemplate {
  public:
    static constexpr int kResourceId = 628;

    CViewerDocTemplate() = default;
    ~CViewerDocTemplate();
    CViewerDocTemplate(const CViewerDocTemplate&) = delete;
    CViewerDocTemplate& operator=(const CViewerDocTemplate&) = delete;

    // A new, empty document, kept by the template until a frame takes it.
    CViewerTreeDoc* CreateNewDocument();
    // A frame (with its view) for `document`, which it then owns; not yet shown.
    CViewerTreeFrame* CreateNewFrame(CViewerTreeDoc* document);
    // Sets the view up and shows the frame when `makeVisible`.
    void InitialUpdateFrame(CViewerTreeFrame* frame, CViewerTreeDoc* document,
                            bool makeVisible = true);
    // A new document with its frame, filled from the text file `path` when it is not empty.
    // Null when the file cannot be read.
    CViewerTreeDoc* OpenDocumentFile(const QString& path);

    // Closes every frame of the template and frees every document it still keeps.
    void CloseAllDocuments();
    // The open frames of the template.
    std::vector<CViewerTreeFrame*> Frames() const;

  private:
    std::vector<std::unique_ptr<CViewerTreeDoc>> pending_;
    std::vector<QPointer<CViewerTreeFrame>> frames_;
};

// Creates the viewer's document template. The caller owns it. Loads the resource library
// QVK7TRC1 from the program's folder when the host has not loaded it yet.
QVK7T001_API std::unique_ptr<CViewerDocTemplate> InitViewerDll();

// Creates the frame of `document` with `docTemplate`, runs its initial update and shows it.
QVK7T001_API CViewerTreeFrame* ViewViewerTreeFrame(CViewerTreeDoc* document,
                                                   CViewerDocTemplate* docTemplate);

}  // namespace qvrnx
