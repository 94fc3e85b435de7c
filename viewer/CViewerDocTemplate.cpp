// CViewerDocTemplate.cpp - documents and frames of the source viewer.
#include "viewer/CViewerDocTemplate.h"

#include <algorithm>

#include "core/platform/Language.h"
#include "viewer/CTreeListView.h"
#include "viewer/CViewerTreeDoc.h"
#include "viewer/CViewerTreeFrame.h"
#include "viewer/ResourceChain.h"

namespace qvrnx {

CViewerDocTemplate::~CViewerDocTemplate() {
    CloseAllDocuments();
}

CViewerTreeDoc* CViewerDocTemplate::CreateNewDocument() {
    // A new document is held in pending_ until a frame takes it.
    pending_.push_back(std::make_unique<CViewerTreeDoc>());
    return pending_.back().get();
}

CViewerTreeFrame* CViewerDocTemplate::CreateNewFrame(CViewerTreeDoc* document) {
    const auto found =
        std::find_if(pending_.begin(), pending_.end(),
                     [document](const auto& pending) { return pending.get() == document; });
    if (found != pending_.end()) {
        // release() gives up the template's ownership without deleting; erasing the emptied entry
        // then leaves the document alive. A document not found in pending_ just gets a frame.
        found->release();
        pending_.erase(found);
    }
    auto* frame = new CViewerTreeFrame(document);
    // frames_ holds guarded pointers, so a frame destroyed elsewhere leaves a null entry rather
    // than a dangling one.
    frames_.emplace_back(frame);
    return frame;
}

void CViewerDocTemplate::InitialUpdateFrame(CViewerTreeFrame* frame, CViewerTreeDoc* /*document*/,
                                            bool makeVisible) {
    frame->GetView()->OnInitialUpdate();
    if (makeVisible)
        frame->show();
}

CViewerTreeDoc* CViewerDocTemplate::OpenDocumentFile(const QString& path) {
    CViewerTreeDoc* document = CreateNewDocument();
    CViewerTreeFrame* frame = CreateNewFrame(document);
    // The frame is set up hidden. The view is named as the rows' view before loading, so loading
    // the file can fill it.
    InitialUpdateFrame(frame, document, false);
    document->SetRowsView(frame->GetView());
    if (!path.isEmpty()) {
        if (!document->OnOpenDocument(path)) {
            // On a failed load the frame is deleted, its guarded entry goes null, and the caller
            // gets null. An empty path gives an empty, untitled window.
            delete frame;
            return nullptr;
        }
        document->SetTitle(path);
    }
    frame->show();
    return document;
}

void CViewerDocTemplate::CloseAllDocuments() {
    // Entries of frames already destroyed are null, and deleting null does nothing.
    for (const QPointer<CViewerTreeFrame>& frame : frames_)
        delete frame.data();
    frames_.clear();
    pending_.clear();
}

std::vector<CViewerTreeFrame*> CViewerDocTemplate::Frames() const {
    std::vector<CViewerTreeFrame*> open;
    for (const QPointer<CViewerTreeFrame>& frame : frames_) {
        if (frame)
            open.push_back(frame.data());
    }
    return open;
}

std::unique_ptr<CViewerDocTemplate> InitViewerDll() {
    // Resources are loaded once per process, in the UI language, before the first template.
    if (!ResourceChain::IsLoaded())
        ResourceChain::Load(platform::UiLanguage());
    return std::make_unique<CViewerDocTemplate>();
}

CViewerTreeFrame* ViewViewerTreeFrame(CViewerTreeDoc* document, CViewerDocTemplate* docTemplate) {
    CViewerTreeFrame* frame = docTemplate->CreateNewFrame(document);
    // Unlike OpenDocumentFile, this frame is shown as soon as its view is set up.
    docTemplate->InitialUpdateFrame(frame, document, true);
    return frame;
}

}  // namespace qvrnx
