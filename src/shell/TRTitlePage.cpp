/*
 * Runs a fixed-size title window, centred on the primary screen. It reveals the title picture
 * stripe by stripe onto an off-screen pixmap, then hands over to the main window. Form_Load reads
 * the settings and starts a one-second timer. The first tick runs the reveal, which busy-waits
 * between steps and pumps events after each one, so a key or click can call finish part way
 * through. Later ticks are counted, and the fifth ends the greeting. m_finished makes finish act
 * once and stops the reveal; m_revealing keeps ticks that arrive during the reveal's event pumping
 * from starting it again.
 */
#include "TRTitlePage.h"

#include "Context.h"
#include "MDITallyroll.h"
#include "VenetianBlind.h"
#include "data/Settings.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QCoreApplication>
#include <QLabel>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

TRTitlePage::TRTitlePage(Context& ctx) : Form(ctx, nullptr, Qt::Window) {
    setWindowTitle("Tallyroll");
    setFixedSize(twips::toPixels(5970), twips::toPixels(2835));
    KVTTitle = new QLabel(this);
    KVTTitle->setObjectName("KVTTitle");
    KVTTitle->setPixmap(QPixmap(":/tallyroll/title.png"));
    KVTTitle->setGeometry(0, 0, twips::toPixels(6000), twips::toPixels(2850));
    // The label stays hidden while its pixels reach the screen only through m_surface; it is shown
    // once the reveal is done.
    KVTTitle->hide();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_surface = QPixmap(size());
    // The surface is filled with the window colour, so the parts not yet revealed look like plain
    // background.
    m_surface.fill(palette().color(QPalette::Window));
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TRTitlePage::Timer1_Timer);
}

void TRTitlePage::Form_Load() {
    settings::LoadSettings(m_ctx.state);
    TitleState = 0;
    Timer1->start();
}

void TRTitlePage::Form_Activate() {
    m_ctx.ui.SetBusy(true);
    if (!Timer1->isActive()) Timer1->start();
}

void TRTitlePage::StartTimer() { m_ctx.state.StartTime = runtime::timeGetTime(); }

void TRTitlePage::WaitUntil(int ms) {
    // No events are handled during this wait, so a key or click is seen only at the processEvents
    // after each step.
    while (runtime::timeGetTime() - m_ctx.state.StartTime < ms) {
    }
}

void TRTitlePage::VenetianBlindVert(QLabel* Source, int StripeWidth, int msecdelay) {
    const QPixmap image = Source->pixmap();
    const int innerWidth = image.width();
    const int innerHeight = image.height();
    const venetian::Plan plan = venetian::MakePlan(innerWidth, StripeWidth, msecdelay);
    int k = 0;
    // With stripes of 20 and a delay of 1500 ms, the plan has 20 steps of 75 ms each. Step k draws
    // the first k columns of every stripe, so after the twentieth step the whole picture shows,
    // after about 1.5 s.
    for (int i = 0; i < plan.steps; ++i) {
        StartTimer();
        ++k;
        {
            QPainter p(&m_surface);
            for (const QRect& r : venetian::StepRects(plan, innerHeight, StripeWidth, k))
                p.drawPixmap(Source->pos() + r.topLeft(), image, r);
        }
        // repaint draws at once. The loop does not return to the event loop between steps, so an
        // update() call would not show each step.
        repaint();
        WaitUntil(plan.stepDelay);
        // A key or a click during the reveal ends it.
        QCoreApplication::processEvents();
        if (m_finished) return;
    }
}

void TRTitlePage::Timer1_Timer() {
    // The reveal lets input through (a key ends it); the timer's next tick waits for it.
    if (m_finished || m_revealing) return;
    if (TitleState == 0) {
        QCoreApplication::processEvents();
        m_revealing = true;
        VenetianBlindVert(KVTTitle, 20, 1500);
        m_revealing = false;
        // The finished picture is now shown by the label itself.
        KVTTitle->show();
        TitleState = 1;
        TitleTicks = 0;
        return;
    }
    ++TitleTicks;
    // The fifth tick after the reveal, about five seconds at the one-second interval, ends the
    // greeting.
    if (TitleTicks > 4) finish();
}

void TRTitlePage::finish() {
    // A key, a click and the timer can all call this; only the first call does anything.
    if (m_finished) return;
    m_finished = true;
    Timer1->stop();
    m_ctx.ui.SetBusy(false);
    hide();
    m_ctx.forms.get<MDITallyroll>().ShowAsBefore();
}

void TRTitlePage::keyPressEvent(QKeyEvent*) { finish(); }

void TRTitlePage::mousePressEvent(QMouseEvent*) { finish(); }

void TRTitlePage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, m_surface);
}
