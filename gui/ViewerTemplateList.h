// ViewerTemplateList.h - the application's extra document templates: every viewer command adds
// the template of its viewer window; all are closed and deleted when the program ends.
#pragma once

#include <memory>
#include <vector>

#include "viewer/CViewerDocTemplate.h"

namespace qvrnx {

class ViewerTemplateList {
  public:
    ViewerTemplateList() { templates_.reserve(kBlockSize); }
    ~ViewerTemplateList() { CloseAll(); }
    ViewerTemplateList(const ViewerTemplateList&) = delete;
    ViewerTemplateList& operator=(const ViewerTemplateList&) = delete;

    CViewerDocTemplate* Add(std::unique_ptr<CViewerDocTemplate> docTemplate) {
        templates_.push_back(std::move(docTemplate));
        return templates_.back().get();
    }
    // Closes every document of every template and deletes the templates.
    void CloseAll() {
        for (auto& docTemplate : templates_)
            docTemplate->CloseAllDocuments();
        templates_.clear();
    }
    size_t Count() const { return templates_.size(); }
    CViewerDocTemplate* At(size_t index) const { return templates_[index].get(); }

  private:
    static constexpr size_t kBlockSize = 10;
    std::vector<std::unique_ptr<CViewerDocTemplate>> templates_;
};

}  // namespace qvrnx
