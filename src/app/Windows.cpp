/*
 * Makes the grade sheet the window that shows open data files.
 */
#include "Windows.h"

#include "gradesheet/GradeForm.h"
#include "shell/Context.h"

void ConnectWindows(Context& ctx) {
    ctx.forms.setFileWindow([&ctx]() -> Form& { return ctx.forms.get<GradeForm>(); });
}
