#pragma once

#include "form.h"
#include "html_view.h"

#include <string>

// The guide «Руководство»: the program's manual for the teacher, a page of HTML installed with the
// program, shown in a window of its own beside the main window.
class TGuideForm : public TForm {
public:
    explicit TGuideForm(TComponent* AOwner);
    ~TGuideForm() override;

    THtmlView* HtmlView1;

    void FormResize(TObject* Sender);
};

extern TGuideForm* GuideForm;

// The folder of the guide installed with the program whose executable is `program` (the one that
// holds its index.html), or empty when there is none.
std::string GuideFolder(const std::string& program);

// «Руководство» (F1): opens the guide's window beside the main window, or brings it to the front;
// where the guide is not found, a box says so.
void ShowGuide();
