/*
 * The student window: the student's names, ID, notes and e-mail address, each stored as it is
 * edited, with one undo step per box. Below them is a plot of the student's scores or cumulative
 * averages per class. FillStudentInfo reads the student with ProgramState::Loading set, so that
 * filling the boxes stores nothing. It then builds the plot data and calls PlotAll. PlotAll
 * computes the scale and draws the series, the date labels, the axis title and, when shown, the
 * grid. Bars and grid are drawn on the PlotBox in its scale units. The legend and labels are drawn
 * in twips into the off-screen image m_surface, which paintEvent copies to the window.
 */
#include "StudentInfo.h"

#include "PlotBox.h"
#include "classes/SelectClassesForm.h"
#include "classes/SelectOneStudentForm.h"
#include "data/History.h"
#include "data/StudentEmail.h"
#include "data/Schema.h"
#include "platform/files/Files.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Labels.h"
#include "platform/ui/PicturePage.h"
#include "platform/ui/Steps.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "shell/Context.h"
#include "shell/HelpItems.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QBuffer>
#include <QFileInfo>
#include <QLineF>
#include <QPainter>
#include <QPlainTextEdit>
#include <cmath>

namespace {

// Whole numbers are rounded half to even throughout the plot's layout.
int roundEven(double v) { return int(std::nearbyint(v)); }

// A plotted point with its class, as its tool tip and a screen reader say it.
QString pointText(const QString& className, const plot::Point& point) {
    //: A class's name, then one of its plotted points: "Biology: Quiz 3, 9/12/2026: 8 of 10, 80.00%"
    return QCoreApplication::translate("StudentInfo", "%1: %2").arg(className, point.what);
}

// The maximum length comes from the caller, such as the size of the text field in the Students
// table, so typing cannot pass it.
QLineEdit* box(const char* name, int maxLength) {
    auto* b = new QLineEdit;
    b->setObjectName(name);
    b->setMaxLength(maxLength);
    return b;
}

}  // namespace

StudentInfo::StudentInfo(Context& ctx) : Form(ctx, nullptr, Qt::SubWindow) {
    setWindowTitle(tr("Student Information"));

    // The student's fields: names and ID on the first line, the notes below them.
    Frame1 = new QGroupBox(this);
    Label1 = new QLabel(tr("First Name"));
    FirstNameText = box("FirstNameText", schema::TextSize("Students", "FirstName"));
    Label2 = new QLabel(tr("Last Name"));
    LastNameText = box("LastNameText", schema::TextSize("Students", "LastName"));
    //: The student's ID: the school's number for the student
    IDLabel = new QLabel(tr("ID"));
    IDText = box("IDText", schema::TextSize("Students", "ID"));
    //: The teacher's notes on the student
    Label5 = new QLabel(tr("Notes"));
    NotesText = new QPlainTextEdit;
    NotesText->setObjectName("NotesText");
    NotesText->setTabChangesFocus(true);
    // The notes box is two lines high, plus 12 pixels for its frame and margins.
    NotesText->setFixedHeight(2 * NotesText->fontMetrics().lineSpacing() + 12);
    auto* fields = new QGridLayout(Frame1);
    fields->addWidget(Label1, 0, 0, Qt::AlignRight);
    fields->addWidget(FirstNameText, 0, 1);
    fields->addWidget(Label2, 0, 2, Qt::AlignRight);
    fields->addWidget(LastNameText, 0, 3);
    fields->addWidget(IDLabel, 0, 4, Qt::AlignRight);
    fields->addWidget(IDText, 0, 5);
    fields->addWidget(Label5, 1, 0, Qt::AlignRight | Qt::AlignTop);
    fields->addWidget(NotesText, 1, 1, 1, 5);
    EmailLabel = new QLabel(tr("E-mail"));
    EmailText = box("EmailText", 254);
    //: An example address, shown in the empty e-mail box
    EmailText->setPlaceholderText(tr("name@school.org"));
    fields->addWidget(EmailLabel, 2, 0, Qt::AlignRight);
    fields->addWidget(EmailText, 2, 1, 1, 3);
    // The stretch factors 2:3:2 share extra width among the columns of the first name, last name
    // and ID boxes.
    fields->setColumnStretch(1, 2);
    fields->setColumnStretch(3, 3);
    fields->setColumnStretch(5, 2);
    NameByLabel(Label1, FirstNameText);
    NameByLabel(Label2, LastNameText);
    NameByLabel(IDLabel, IDText);
    NameByLabel(Label5, NotesText);
    NameByLabel(EmailLabel, EmailText);
    const QSize fieldsNeed = Frame1->sizeHint();
    // The designed twip size is a minimum. The frame grows when the user's font needs more room.
    Frame1->setGeometry(twips::toPixels(60), 0, std::max(twips::toPixels(8715), fieldsNeed.width()),
                        std::max(twips::toPixels(1095), fieldsNeed.height()));

    // The plot keeps its place below the legend strip and right of the axis labels, moved on as
    // far as the user's font needs; the window grows around it to hold the date labels.
    Picture1 = new PlotBox(this);
    Picture1->setObjectName("Picture1");
    //: The picture of the student's scores or averages over time
    Picture1->setAccessibleName(tr("Plot"));
    Picture1->setMouseTracking(true);  // the point under the pointer is told without a click
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height() + 1;
    // The left margin holds the percent labels, which DrawDateLabels sets right-aligned to the
    // plot's left edge with one "." of space, and the stacked axis title to their left.
    const int plotLeft = std::max(twips::toPixels(1320), 3 * metrics.horizontalAdvance('X') + metrics.horizontalAdvance("110.00%.") + 8);
    // Below the frame there are 100 twips and then the legend, whose three rows (k % 3 in
    // DrawSeries) and gaps take about four lines.
    const int plotTop = std::max(twips::toPixels(1920), Frame1->geometry().bottom() + twips::toPixels(100) + 3 * line + line);
    Picture1->setGeometry(plotLeft, plotTop, twips::toPixels(7275), twips::toPixels(3315));
    // Room for the last division's day, printed as " 31", which is centred on its division and so
    // overhangs the plot's right edge.
    const int rightRoom = metrics.horizontalAdvance(" 31") + metrics.horizontalAdvance("Sep") / 2 + 8;
    // The plot keeps this room to its right and below it as the window grows, for the last date
    // label and the dates under the axis.
    m_plotMargins = QMargins(plotLeft, plotTop, rightRoom, 4 * line);
    const QSize designed(std::max({twips::toPixels(8805), Picture1->geometry().right() + rightRoom, Frame1->geometry().right() + 4}),
                         std::max(twips::toPixels(6240), Picture1->geometry().bottom() + 4 * line));
    // Form_Resize subtracts m_plotMargins from the window size. The minimum keeps that result from
    // dropping below the plot's designed size.
    setMinimumSize(designed);
    resize(designed);

    //: Closes the student window
    EndProgram = new QAction(tr("E&xit"), this);
    //: Shows another student in this window
    StudentsMenu = new QAction(tr("&Students"), this);
    //: Menu title: the plot of the student's scores or averages
    PlotMenu = new QMenu(tr("&Plot"), this);
    AddClassesMenu = PlotMenu->addAction(tr("Add/Remove Classes"));
    PlotMenu->addSeparator();
    PlotScoresMenu = PlotMenu->addAction(tr("Plot Scores"));
    PlotScoresMenu->setCheckable(true);
    PlotScoresMenu->setChecked(true);
    PlotCumAveMenu = PlotMenu->addAction(tr("Plot Cumulative Averages"));
    PlotCumAveMenu->setCheckable(true);
    PlotMenu->addSeparator();
    GridOnOff = PlotMenu->addAction(QString());
    // GridOnOff was created without text. showGrid gives it "Grid On" and records that the grid is
    // hidden.
    showGrid(false);
    PlotMenu->addSeparator();
    // For a parent conversation: the plot on paper, in a PDF or as a picture.
    PrintPlotMenu = PlotMenu->addAction(tr("&Print Plot..."));
    SavePlotMenu = PlotMenu->addAction(tr("Save Plot as P&icture..."));
    Help = new HelpItems(ctx, this, HelpItems::Kind::StudentWindow);
    HelpMenu = Help->menu;

    // formLine and formPrint draw into this image, and paintEvent copies it onto the window.
    m_surface = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    m_surface.fill(palette().color(QPalette::Window));

    connect(FirstNameText, &QLineEdit::textChanged, this, &StudentInfo::FirstNameText_Change);
    connect(LastNameText, &QLineEdit::textChanged, this, &StudentInfo::LastNameText_Change);
    connect(IDText, &QLineEdit::textChanged, this, &StudentInfo::IDText_Change);
    connect(NotesText, &QPlainTextEdit::textChanged, this, &StudentInfo::NotesText_Change);
    connect(EmailText, &QLineEdit::editingFinished, this, &StudentInfo::EmailText_Finished);
    connect(EndProgram, &QAction::triggered, this, &StudentInfo::EndProgram_Click);
    connect(StudentsMenu, &QAction::triggered, this, &StudentInfo::StudentsMenu_Click);
    connect(AddClassesMenu, &QAction::triggered, this, &StudentInfo::AddClassesMenu_Click);
    connect(PlotScoresMenu, &QAction::triggered, this, &StudentInfo::PlotScoresMenu_Click);
    connect(PlotCumAveMenu, &QAction::triggered, this, &StudentInfo::PlotCumAveMenu_Click);
    connect(GridOnOff, &QAction::triggered, this, &StudentInfo::GridOnOff_Click);
    connect(PrintPlotMenu, &QAction::triggered, this, &StudentInfo::PrintPlotMenu_Click);
    connect(SavePlotMenu, &QAction::triggered, this, &StudentInfo::SavePlotMenu_Click);
    connect(Picture1, &PlotBox::Paint, this, &StudentInfo::Picture1_Paint);
    connect(Picture1, &PlotBox::MouseDown, this, &StudentInfo::Picture1_MouseDown);
    connect(Picture1, &PlotBox::MouseMove, this, &StudentInfo::Picture1_MouseMove);
    connect(Picture1, &PlotBox::MouseUp, this, &StudentInfo::Picture1_MouseUp);
}

void StudentInfo::Form_Load() {
    // DrawSeries gives the k-th shown series SeriesColors[k], with k counted among the selected
    // classes.
    SeriesColors = {QColor(0, 0, 255),   QColor(255, 0, 0),   QColor(0, 255, 0), QColor(255, 0, 255),
                    QColor(0, 255, 255), QColor(221, 160, 0), QColor(0, 0, 0)};
    GridColor = QColor(80, 80, 80);
    AxisColor = Qt::black;
    //: The plot's vertical axis, written down its side one letter under another
    AxisTitle = tr("Average");
}

// The plot area is the window less m_plotMargins. Example: a window 700 wide with margins of 90 on
// the left and 30 on the right gives a plot 580 wide.
void StudentInfo::Form_Resize() {
    // The plot fills the window, less the room for its labels; what it shows is drawn anew.
    const QRect plot(m_plotMargins.left(), m_plotMargins.top(), width() - m_plotMargins.left() - m_plotMargins.right(),
                     height() - m_plotMargins.top() - m_plotMargins.bottom());
    // When neither the plot nor the window has changed size, the drawing is kept and nothing is
    // redrawn.
    if (plot.size() == Picture1->size() && m_surface.size() == size()) return;
    Picture1->setGeometry(plot);
    // A new surface loses the legend and labels. They come back only from PlotAll, which is
    // skipped while loading or when no student is shown.
    m_surface = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    m_surface.fill(palette().color(QPalette::Window));
    if (ShownStudentID > 0 && !m_ctx.state.Loading) PlotAll();
}

QList<QAction*> StudentInfo::ChildMenus() const {
    return {EndProgram, StudentsMenu, PlotMenu->menuAction(), HelpMenu->menuAction()};
}

// ---------------------------------------------------------------------------------------------
// The student

void StudentInfo::FillStudentInfo() {
    // Loading stays set until the end of this method, on both return paths. The text-change
    // handlers that setText triggers therefore neither store values nor set NeedRefresh.
    auto& st = m_ctx.state;
    st.Loading = true;
    ShownStudentID = st.SelectedStudentID;
    Picture1->setPersistent(true);
    Picture1->Cls();
    m_surface.fill(palette().color(QPalette::Window));
    bool found = false;
    // found is set only once the seek has completed. If the lambda stops early, found stays false
    // and the window is hidden.
    steps::Ignore([&] {
        st.StudentsRS.setIndex("StudentID");
        st.StudentsRS.Seek("=", ShownStudentID);
        found = !st.StudentsRS.NoMatch();
    });
    if (!found) {
        hideWindow();
        st.Loading = false;
        return;
    }
    steps::Ignore([&] {
        const QString first = st.StudentsRS.field("FirstName").toString();
        const QString last = st.StudentsRS.field("LastName").toString();
        if (!first.isEmpty()) FirstNameText->setText(first);
        if (!last.isEmpty()) LastNameText->setText(last);
        IDText->setText(st.StudentsRS.field("ID").toString());
        NotesText->setPlainText(st.StudentsRS.field("Notes").toString());
        EmailText->setText(email::Of(st.CurrentDB, ShownStudentID));
    });
    FillDataSets();
    PlotAll();
    st.Loading = false;
}

void StudentInfo::FillDataSets() {
    auto& st = m_ctx.state;
    // Pending events are handled before the database reads begin.
    QCoreApplication::processEvents();
    QStringList errors;
    Data = plot::FillDataSets(st, ShownStudentID, &errors);
    for (const QString& e : errors) m_ctx.ui.MsgBox(e);
    // The names and selections are copied into ProgramState as well. AddClassesMenu_Click reads
    // the selections back from there after the class dialog.
    st.NumClasses = std::int16_t(Data.names.size());
    st.ClassNameList = Data.names;
    st.ClassSelected = Data.selected;
}

void StudentInfo::hideWindow() {
    // If the window sits in an MDI sub-window, that frame is hidden too, not only the widget
    // inside it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->hide();
    hide();
}

void StudentInfo::storeField(const QString& field, const QString& value) {
    // Filling the boxes from the file stores nothing.
    if (m_ctx.state.Loading) return;
    auto& rs = m_ctx.state.StudentsRS;
    // The keystrokes in one box are one step to undo.
    static const QHash<QString, const char*> captions{{"FirstName", QT_TRANSLATE_NOOP("StudentInfo", "First Name")},
                                                      {"LastName", QT_TRANSLATE_NOOP("StudentInfo", "Last Name")},
                                                      {"ID", QT_TRANSLATE_NOOP("StudentInfo", "ID")},
                                                      {"Notes", QT_TRANSLATE_NOOP("StudentInfo", "Notes")}};
    //: Undo step: the box typed in ("Notes"), then the student's first and last name
    const QString what = tr("%1 of %2 %3").arg(tr(captions.value(field)), FirstNameText->text(), LastNameText->text());
    // The key names the student and the field, as in "student 12 Notes". Edits that share a key
    // continue one undo step. A different box or a different student starts a new one.
    m_ctx.state.History.Continue(QString("student %1 %2").arg(ShownStudentID).arg(field), what);
    //: Followed by the reason
    steps::Report(m_ctx.ui, tr("The student could not be changed: "), [&] {
        // Each store seeks the student again, because the record set's current record may have
        // been moved since the window was filled.
        rs.setIndex("StudentID");
        rs.Seek("=", ShownStudentID);
        rs.Edit();
        rs.setField(field, value);
        rs.Update();
    });
}

void StudentInfo::FirstNameText_Change() {
    // An emptied first name is not stored, so the last non-empty name stays in the file. The
    // refresh flag is still set.
    if (!FirstNameText->text().isEmpty()) storeField("FirstName", FirstNameText->text());
    if (!m_ctx.state.Loading) m_ctx.state.NeedRefresh = true;
}

void StudentInfo::LastNameText_Change() {
    if (!LastNameText->text().isEmpty()) storeField("LastName", LastNameText->text());
    if (!m_ctx.state.Loading) m_ctx.state.NeedRefresh = true;
}

// Unlike the names, the ID is stored even when the box is emptied.
void StudentInfo::IDText_Change() { storeField("ID", IDText->text()); }

void StudentInfo::NotesText_Change() {
    // The notes hold what their field holds: typing or pasting past it is cut there.
    static const int most = schema::TextSize("Students", "Notes");
    // Blocking signals keeps setPlainText from calling this handler again. The text is then stored
    // once, already cut to the field's size.
    if (const QString text = NotesText->toPlainText(); text.size() > most) {
        const QSignalBlocker quiet(NotesText);
        NotesText->setPlainText(text.left(most));
        NotesText->moveCursor(QTextCursor::End);
    }
    storeField("Notes", NotesText->toPlainText());
}

StudentInfo::~StudentInfo() {
    // Going away takes the keyboard out of the address box: no address was typed by that.
    disconnect(EmailText, nullptr, this, nullptr);
}

void StudentInfo::EmailText_Finished() {
    auto& st = m_ctx.state;
    if (st.Loading) return;
    const QString typed = EmailText->text().trimmed();
    QString stored;
    steps::Ignore([&] { stored = email::Of(st.CurrentDB, ShownStudentID); });
    if (typed == stored) return;
    // An empty box is accepted and stored, which clears the address. A non-empty text that is not
    // an address restores the stored one instead.
    if (!typed.isEmpty() && !email::IsAddress(typed)) {
        EmailText->setText(stored);
        m_ctx.ui.MsgBox(tr("\"%1\" is not an e-mail address (such as name@school.org), so it was not stored.").arg(typed));
        return;
    }
    //: Undo step: %1 %2 are the student's first and last name
    const history::StepGuard step(st.History, tr("E-mail of %1 %2").arg(FirstNameText->text(), LastNameText->text()));
    //: Followed by the reason
    steps::Report(m_ctx.ui, tr("The e-mail address could not be stored: "),
                  [&] { email::Set(st.CurrentDB, ShownStudentID, typed); });
}

void StudentInfo::EndProgram_Click() { hideWindow(); }

void StudentInfo::StudentsMenu_Click() {
    // A dialog of this window's own menus is no activation of it: the handler reloads by itself.
    m_ctx.ui.ShowModal(m_ctx.forms.get<SelectOneStudentForm>());
    // The window is reloaded from SelectedStudentID after the dialog, whether or not the dialog
    // changed it.
    FillStudentInfo();
}

void StudentInfo::AddClassesMenu_Click() {
    m_ctx.ui.ShowModal(m_ctx.forms.get<SelectClassesForm>());
    // Only the selection is taken back. The points are not read again.
    Data.selected = m_ctx.state.ClassSelected;
    PlotAll();
}

// ---------------------------------------------------------------------------------------------
// The plot

void StudentInfo::PlotAll() {
    // The scale comes first because every drawing step uses it. DrawSeries clears the plot and the
    // surface, so the labels must follow it. DrawDateLabels sets MaxLabelWidth before
    // DrawAxisTitle reads it.
    QCoreApplication::processEvents();
    m_ctx.ui.SetBusy(true);
    ComputeScale();
    DrawSeries();
    DrawDateLabels();
    DrawAxisTitle();
    if (m_gridShown) DrawGrid();
    // A screen reader reads the points the plot shows.
    QStringList points;
    int k = 0;
    // This is the same rule DrawSeries uses: the first six selected classes, in class order. With
    // classes 0, 2 and 3 selected, three series are described.
    for (int c = 0; c < Data.points.size() && k < 6; ++c) {
        if (!Data.selected.value(c)) continue;
        ++k;
        for (const plot::Point& p : Data.points[c]) points << pointText(Data.names.value(c), p);
    }
    Picture1->setAccessibleDescription(points.isEmpty() ? tr("No scores to plot.") : points.join("; "));
    m_ctx.ui.SetBusy(false);
    update();
}

void StudentInfo::ComputeScale() {
    Scale = plot::ComputeScale(Data);
    // x runs from 0 to totalDays, counted in days after FirstDate. y runs from 110 at the top to 0
    // at the bottom, so a score of 100 % stays below the top edge.
    Picture1->setScale(0, 110, Scale.totalDays, -110);
}

void StudentInfo::DrawSeries() {
    Picture1->setPersistent(true);
    Picture1->Cls();
    m_surface.fill(palette().color(QPalette::Window));
    const bool scores = m_plotScores;
    const int h = textHeight();
    const double first = plot::DayNumber(Scale.FirstDate);
    int k = 0;
    for (int c = 0; c < Data.points.size() && k < 6; ++c) {
        if (!Data.selected.value(c)) continue;
        const QList<plot::Point>& points = Data.points[c];
        QPointF previous;
        for (int p = 0; p < points.size(); ++p) {
            // Each class is shifted by c / 6 of a day, so points of different classes on the same
            // date sit side by side. Class 3, for example, is half a day to the right. DateOfDay's
            // floor keeps the shifted points on their date.
            const double x = points[p].date - first + c / 6.0;
            if (scores) {
                // In the scores plot each point is a vertical bar from 0 to its percentage. Extra
                // credit has no percentage and gets no bar.
                if (points[p].percent) Picture1->Line(x, 0, x, *points[p].percent, SeriesColors[k], 2);
            } else {
                const double y = points[p].cumulative;
                // In the averages plot each point is joined to the previous one, so each class
                // draws one connected line.
                if (p > 0) Picture1->Line(previous.x(), previous.y(), x, y, SeriesColors[k], 2);
                Picture1->PSet(x, y, Qt::black, 3);
                previous = QPointF(x, y);
            }
        }
        const int left = twips::fromPixels(Picture1->x());
        // Series 0 to 2 go in the left column of the legend and series 3 to 5 in a column starting
        // at the plot's middle. Rows are k % 3, in twips below the frame.
        const int lx = k < 3 ? left : left + twips::fromPixels(Picture1->width()) / 2;
        const int ly = twips::fromPixels(Frame1->height()) + 100 + (k % 3) * (h + 10);
        formLine(lx + 100, ly, lx + 300, ly, SeriesColors[k], 2);
        formPrint(lx + 400, ly - h / 2, Data.names.value(c));
        ++k;
    }
}

void StudentInfo::DrawDateLabels() {
    // Under the first date of each month.
    static const struct {
        const char* text;
        const char* comment;
    } months[] = {
        QT_TRANSLATE_NOOP3("StudentInfo", "Jan", "short month"), QT_TRANSLATE_NOOP3("StudentInfo", "Feb", "short month"),
        QT_TRANSLATE_NOOP3("StudentInfo", "Mar", "short month"), QT_TRANSLATE_NOOP3("StudentInfo", "Apr", "short month"),
        QT_TRANSLATE_NOOP3("StudentInfo", "May", "short month"), QT_TRANSLATE_NOOP3("StudentInfo", "Jun", "short month"),
        QT_TRANSLATE_NOOP3("StudentInfo", "Jul", "short month"), QT_TRANSLATE_NOOP3("StudentInfo", "Aug", "short month"),
        QT_TRANSLATE_NOOP3("StudentInfo", "Sep", "short month"), QT_TRANSLATE_NOOP3("StudentInfo", "Oct", "short month"),
        QT_TRANSLATE_NOOP3("StudentInfo", "Nov", "short month"), QT_TRANSLATE_NOOP3("StudentInfo", "Dec", "short month")
    };
    const int left = twips::fromPixels(Picture1->x());
    const int top = twips::fromPixels(Picture1->y());
    const int width = twips::fromPixels(Picture1->width());
    const int height = twips::fromPixels(Picture1->height());
    // With 15 divisions there are 14 intervals. Their width in twips is rounded half to even, so
    // 2.5 becomes 2 and 3.5 becomes 4.
    const int px = roundEven(double(width) / (Scale.NumXDivisions - 1));
    const int py = roundEven(double(height) / (Scale.NumYDivisions - 1));
    const int h0 = textHeight();
    QDate previous;
    for (int j = 0; j < Scale.NumXDivisions; ++j) {
        const QDate d = Scale.FirstDate.addDays(qint64(j) * Scale.DaysPerDivision);
        const QString digits = QString::number(d.day());
        // The day number is centred on its division. The leading space printed with it adds to
        // that offset.
        const int x = roundEven(left + j * px - textWidth(digits) / 2.0);
        const int y = roundEven(top + height + h0 / 2.0);
        formPrint(x, y, " " + digits);
        // The month and the two-digit year are printed only under the first label and where the
        // month changes. With FirstDate on 28 September and 3 days per division, they appear under
        // 28 September and 1 October.
        if (j == 0 || d.month() != previous.month()) {
            formPrint(x, y + h0, tr(months[d.month() - 1].text, months[d.month() - 1].comment));
            formPrint(x, y + 2 * h0, QString("%1").arg(d.year() % 100, 2, 10, QChar('0')));
        }
        previous = d;
    }
    for (int i = 1; i < Scale.NumYDivisions; ++i) {
        // The labels run from 100 % at i = 1 down to 0 % at i = 11. The top edge at 110 % has no
        // label.
        const QString text = runtime::FormatPercent(1.1 - 0.1 * i);
        // The widest label is kept for DrawAxisTitle. The value only grows, so it survives later
        // redraws.
        MaxLabelWidth = std::max<float>(MaxLabelWidth, textWidth(text));
        const int x = roundEven(left - textWidth(text) - textWidth("."));
        const int y = roundEven(top + i * py - h0 / 2.0);
        formPrint(x, y, text);
    }
}

void StudentInfo::DrawAxisTitle() {
    const int left = twips::fromPixels(Picture1->x());
    const int top = twips::fromPixels(Picture1->y());
    const int height = twips::fromPixels(Picture1->height());
    // The title's column is centred in the space left of the percent labels, taken as 1.5 label
    // widths.
    const int x0 = roundEven((left - 1.5 * MaxLabelWidth) / 2.0);
    const int total = int(AxisTitle.size()) * textHeight();
    // The letters are stacked one text height apart, and the column is centred on the plot's
    // height. "Average" takes 7 heights, starting at top + (height - 7 heights) / 2.
    int y = roundEven((height - total) / 2.0 + top);
    for (QChar ch : AxisTitle) {
        formPrint(roundEven(x0 + textWidth("X") - textWidth(ch) / 2.0), y, ch);
        y += textHeight();
    }
}

void StudentInfo::DrawGrid() {
    // The grid is drawn with persistence off, unlike the series. Picture1_Paint draws it again on
    // each paint while it is shown.
    Picture1->setPersistent(false);
    const double left = Picture1->ScaleLeft(), top = Picture1->ScaleTop();
    const double sw = Picture1->ScaleWidth(), sh = Picture1->ScaleHeight();
    const double dx = sw / (Scale.NumXDivisions - 1);
    const double dy = sh / (Scale.NumYDivisions - 1);
    const double dx5 = dx / 5, dy5 = dy / 5;
    // Ticks are 1/50 of each axis span. With the y span of 110, an x tick is 2.2 units long.
    const double tw = std::fabs(sw) / 50, th = std::fabs(sh) / 50;
    const double right = left + sw, bottom = top + sh;
    for (int j = 1; j < Scale.NumXDivisions; ++j) Picture1->Line(left + j * dx, top, left + j * dx, bottom, GridColor, 1, Qt::DotLine);
    for (int j = 1; j < Scale.NumYDivisions; ++j) Picture1->Line(left, top + j * dy, right, top + j * dy, GridColor, 1, Qt::DotLine);
    // The scale's y grows upward: a tick rises from the bottom edge.
    for (int t = 1; t <= 5 * (Scale.NumXDivisions - 1); ++t)
        Picture1->Line(left + t * dx5, bottom, left + t * dx5, bottom + th, AxisColor, 1);
    for (int t = 1; t <= 5 * (Scale.NumYDivisions - 1); ++t)
        Picture1->Line(left, top + t * dy5, left + tw, top + t * dy5, AxisColor, 1);
}

void StudentInfo::PlotScoresMenu_Click() {
    // Either entry switches to the other kind; the menu has toggled only the chosen entry itself.
    m_plotScores = !m_plotScores;
    PlotScoresMenu->setChecked(m_plotScores);
    PlotCumAveMenu->setChecked(!m_plotScores);
    PlotAll();
}

// Both entries go through one toggle, so the checks always stay opposite.
void StudentInfo::PlotCumAveMenu_Click() { PlotScoresMenu_Click(); }

void StudentInfo::GridOnOff_Click() {
    if (m_gridShown) {
        showGrid(false);
        // A refresh leaves out the grid, because the grid is drawn with persistence off and is no
        // longer redrawn once m_gridShown is false.
        Picture1->Refresh();
    } else {
        showGrid(true);
        DrawGrid();
    }
}

void StudentInfo::showGrid(bool shown) {
    m_gridShown = shown;
    GridOnOff->setText(shown ? tr("Grid Off") : tr("Grid On"));
}

QImage StudentInfo::plotPicture() {
    // The legend, the plot and its labels: the window below the student's fields.
    const int top = Frame1->geometry().bottom() + 1;
    // Grabbing the widget renders paintEvent's surface together with the plot. The image therefore
    // holds the legend, the plot and its labels, without the fields above them.
    return grab(QRect(0, top, width(), height() - top)).toImage();
}

QString StudentInfo::plotTitle() const {
    const QString name = LastNameText->text() + ", " + FirstNameText->text();
    // The student is named last name first, as in "Scores of Last, First".
    return (m_plotScores ? tr("Scores of %1") : tr("Cumulative averages of %1")).arg(name);
}

void StudentInfo::PrintPlotMenu_Click() {
    const PicturePage page(plotTitle(), plotPicture());
    m_ctx.ui.Preview(page, {});
}

void StudentInfo::SavePlotMenu_Click() {
    const auto choice = m_ctx.ui.SaveFile(tr("PNG Pictures") + "|*.png", "png", files::NamePart(plotTitle()) + ".png");
    if (!choice) return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is encoded in memory first, so that WriteWhole writes the file in one call.
    plotPicture().save(&buffer, "PNG");
    // Whether the file existed before the write is passed on, so the failure message can depend on
    // it.
    const bool existed = QFileInfo::exists(choice->path);
    if (const auto failed = files::WriteWhole(choice->path, bytes))
        m_ctx.ui.MsgBox(failed->message(tr("The plot could not be saved to %1.").arg(choice->path), existed));
}

void StudentInfo::Picture1_Paint() {
    // The grid is drawn without persistence, so it is drawn again on each paint while it is shown.
    if (m_gridShown) DrawGrid();
}

void StudentInfo::printReadout(double x, double y) {
    // x is days after FirstDate, rounded to the nearest day: 3.6 gives 4 days after it. y is a
    // percent, so it is scaled to the fraction that FormatPercent takes.
    const QDate date = Scale.FirstDate.addDays(qint64(std::floor(x + 0.5)));
    // The readout goes near the plot's bottom left, at y = 15 and 10 on the 0 to 110 scale.
    Picture1->Print(2, 15, runtime::FormatShortDate(date));
    Picture1->Print(2, 10, runtime::FormatPercent(y * 0.01));
}

void StudentInfo::Picture1_MouseDown(Qt::MouseButtons button, double x, double y) {
    if (button != Qt::LeftButton) return;
    // The readout is drawn without persistence, so the Cls in MouseMove and MouseUp can wipe it.
    Picture1->setPersistent(false);
    printReadout(x, y);
}

QString StudentInfo::pointNear(double x, double y) const {
    // The plotted point within a few pixels of the pointer, the nearest if several.
    const QPointF pointer = Picture1->toPixels(x, y);
    const double first = plot::DayNumber(Scale.FirstDate);
    double best = 8.0;
    QString what;
    int k = 0;
    for (int c = 0; c < Data.points.size() && k < 6; ++c) {
        if (!Data.selected.value(c)) continue;
        ++k;
        for (const plot::Point& p : Data.points[c]) {
            // In the averages plot every point has a value. In the scores plot extra credit has no
            // percentage and cannot be found.
            const std::optional<double> value = m_plotScores ? p.percent : std::optional(p.cumulative);
            if (!value) continue;
            // The same c / 6 shift and the same first-six rule as in DrawSeries, so the positions
            // match the drawing.
            const QPointF at = Picture1->toPixels(p.date - first + c / 6.0, *value);
            const double distance = QLineF(at, pointer).length();
            // With <=, a later point at the same distance replaces an earlier one.
            if (distance <= best) {
                best = distance;
                what = pointText(Data.names.value(c), p);
            }
        }
    }
    return what;
}

void StudentInfo::Picture1_MouseMove(Qt::MouseButtons button, double x, double y) {
    if (button == Qt::NoButton) {
        // The point under the pointer says what it is.
        Picture1->setToolTip(pointNear(x, y));
        return;
    }
    if (button != Qt::LeftButton) return;
    Picture1->setPersistent(false);
    // While the button is held, each move clears the last readout before printing the new one.
    Picture1->Cls();
    printReadout(x, y);
}

void StudentInfo::Picture1_MouseUp(Qt::MouseButtons button, double, double) {
    if (button != Qt::LeftButton) return;
    Picture1->setPersistent(false);
    // Clearing also removes the grid. The grid is therefore marked hidden, and the menu entry goes
    // back to "Grid On".
    Picture1->Cls();
    Picture1->setPersistent(true);
    showGrid(false);
}

// ---------------------------------------------------------------------------------------------
// The window's own drawing area

int StudentInfo::textWidth(const QString& text) const { return twips::fromPixels(fontMetrics().horizontalAdvance(text)); }

// Text sizes are given in twips, like the positions that formPrint and formLine take.
int StudentInfo::textHeight() const { return twips::fromPixels(fontMetrics().height()); }

// Coordinates are in twips. A flat cap ends the legend's line exactly at its end points.
void StudentInfo::formLine(int x1, int y1, int x2, int y2, const QColor& color, int width) {
    QPainter p(&m_surface);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(twips::toPixels(x1), twips::toPixels(y1), twips::toPixels(x2), twips::toPixels(y2));
}

void StudentInfo::formPrint(int x, int y, const QString& text) {
    QPainter p(&m_surface);
    p.setPen(palette().color(QPalette::WindowText));  // readable on light and dark themes alike
    p.setFont(font());
    // y is the top of the text. drawText takes the baseline, so the font's ascent is added.
    p.drawText(QPoint(twips::toPixels(x), twips::toPixels(y) + fontMetrics().ascent()), text);
}

// The whole surface is copied at the origin. Picture1 is a child widget and paints over its part
// of it.
void StudentInfo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_surface);
}
