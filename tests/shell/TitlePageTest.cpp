/*
 * Tests the title window's venetian-blind reveal and its hand-over to the main window. The
 * venetian::MakePlan and StepRects arithmetic is checked on its own, without a window. TRTitlePage
 * is then driven by calling Timer1_Timer directly, tick by tick, rather than waiting for the
 * timer. The same runs cover reading WINKVT.INI when the form loads and writing the main window's
 * placement back on Exit.
 */
#include "shell/MDITallyroll.h"
#include "shell/TRTitlePage.h"
#include "shell/VenetianBlind.h"
#include "support/Fixtures.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <optional>

// numStripes is width over stripe as a double, and stepDelay is delay over stripe rounded.
// StepRects yields only whole stripes. For example, 410 over 20 gives 20.5 stripes but 20
// rectangles, the last at x 380 (19 times 20), 3 wide and 190 high for the arguments passed. With
// a width of 10 and a stripe of 20, nothing is drawn.
TEST(VenetianBlind, StripeAndStepArithmetic) {
    struct Case {
        int width, stripe, delay;
        double numStripes;
        int stepDelay, stripesDrawn;
    };
    const Case cases[] = {
        {400, 20, 1500, 20.0, 75, 20},
        {410, 20, 1500, 20.5, 75, 20},  // columns 400-409 are left to the picture
        {400, 1, 1500, 400.0, 1500, 400},
        {400, 16, 1000, 25.0, 62, 25},  // 62.5 rounds to even
        {10, 20, 100, 0.5, 5, 0},
    };
    for (const Case& c : cases) {
        const venetian::Plan p = venetian::MakePlan(c.width, c.stripe, c.delay);
        EXPECT_DOUBLE_EQ(p.numStripes, c.numStripes);
        EXPECT_EQ(p.stepDelay, c.stepDelay);
        EXPECT_EQ(p.steps, c.stripe);
        const QList<QRect> rects = venetian::StepRects(p, 190, c.stripe, 3);
        ASSERT_EQ(rects.size(), c.stripesDrawn);
        if (!rects.isEmpty()) {
            EXPECT_EQ(rects.last(), QRect((c.stripesDrawn - 1) * c.stripe, 0, 3, 190));
        }
    }
}

class TitlePageTest : public AppTest {};

// Timer1 is stopped so that only the explicit call draws. With a 210-wide picture and stripes of
// 20, ten whole stripes cover columns 0 to 199; column 205 lies in the half stripe and is left
// unpainted.
TEST_F(TitlePageTest, RevealCoversWholeStripesOnly) {
    auto& title = ctx->forms.get<TRTitlePage>();
    title.Timer1->stop();
    QPixmap picture(210, 40);
    picture.fill(Qt::red);
    QLabel source(&title);
    source.setPixmap(picture);
    source.setGeometry(0, 0, 210, 40);
    title.VenetianBlindVert(&source, 20, 20);
    const QImage shown = title.surface().toImage();
    EXPECT_EQ(shown.pixelColor(0, 5), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(199, 5), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(205, 5), QColor(Qt::red)) << "past the last whole stripe";
}

// CW and CID from the settings file are already in ctx->state as soon as the form is loaded,
// before it is shown, and Timer1 is running at 1000 ms. The first tick reveals KVTTitle and sets
// TitleState to 1. Four more ticks keep the window up and busy. The sixth hides it, stops the
// timer, clears busy and shows the main window.
TEST_F(TitlePageTest, LoadsSettingsRevealsThenHandsOver) {
    QFile ini(path("WINKVT.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[TR]\nCW=950\nCID=3\n");
    ini.close();
    auto& title = ctx->forms.get<TRTitlePage>();
    EXPECT_EQ(title.windowTitle(), "Tallyroll");
    EXPECT_EQ(ctx->state.ColumnWidth, 950);
    EXPECT_EQ(ctx->state.CurrentClassID, 3);
    EXPECT_TRUE(title.Timer1->isActive());
    EXPECT_EQ(title.Timer1->interval(), 1000);

    title.show();
    title.Activate();
    EXPECT_TRUE(ui.busy);
    title.Timer1_Timer();  // the reveal
    EXPECT_TRUE(title.KVTTitle->isVisible());
    EXPECT_EQ(title.TitleState, 1);
    const QImage picture = title.KVTTitle->pixmap().toImage();
    ASSERT_EQ(picture.size(), QSize(400, 190));
    // After the reveal, a pixel of the window's surface matches the same pixel of the title
    // picture.
    EXPECT_EQ(title.surface().toImage().pixelColor(200, 60), picture.pixelColor(200, 60));
    for (int tick = 1; tick <= 4; ++tick) {
        title.Timer1_Timer();
        EXPECT_TRUE(title.isVisible()) << tick;
        EXPECT_TRUE(ui.busy);
    }
    title.Timer1_Timer();
    EXPECT_FALSE(title.isVisible());
    EXPECT_FALSE(title.Timer1->isActive());
    EXPECT_FALSE(ui.busy);
    ASSERT_TRUE(ctx->forms.isLoaded<MDITallyroll>());
    EXPECT_TRUE(ctx->forms.find<MDITallyroll>()->isVisible());
    EXPECT_TRUE(ctx->forms.isLoaded<TRTitlePage>()) << "the title window stays loaded";
}

// The main window opens where, and as large as, it was when the program last ended, maximised if
// it was; Exit keeps where and how it is then. A place on no screen (a screen since unplugged) is not used.
TEST_F(TitlePageTest, TheMainWindowOpensAsItWasLeft) {
    struct Case {
        QByteArray ini;
        std::optional<QRect> where;  // none: where it opens by design
        bool maximized;
    };
    // 9000,9000 lies on no screen and "zero" is not a number, so both fall back to the default
    // placement. That case only checks that the window does not reach x 9000.
    const QList<Case> cases{
        {"[TR]\nWindow=40,30,600,400\nMaximized=0\n", QRect(40, 30, 600, 400), false},
        {"[TR]\nWindow=40,30,600,400\nMaximized=1\n", QRect(40, 30, 600, 400), true},
        {"[TR]\nWindow=9000,9000,600,400\n", std::nullopt, false},
        {"[TR]\nWindow=40,30,zero,400\n", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini.toStdString());
        QFile ini(path("WINKVT.INI"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(c.ini);
        ini.close();
        // The state is reset so that the previous case's placement cannot carry over into this
        // one.
        ctx->state.WindowRect = QRect();
        ctx->state.WindowMaximized = false;
        auto& title = ctx->forms.get<TRTitlePage>();
        // At most six ticks, stopping once the timer stops, run the reveal through to the
        // hand-over.
        for (int tick = 0; tick < 6 && title.Timer1->isActive(); ++tick) title.Timer1_Timer();
        MDITallyroll* mdi = ctx->forms.find<MDITallyroll>();
        ASSERT_TRUE(mdi && mdi->isVisible());
        EXPECT_EQ(mdi->isMaximized(), c.maximized);
        if (c.where) EXPECT_EQ(mdi->normalGeometry(), *c.where);
        else EXPECT_LT(mdi->geometry().right(), 9000);
        // Exit keeps it as it is now: moved, if it was not maximised.
        if (!c.maximized) mdi->setGeometry(50, 60, 500, 300);
        QTest::qWait(10);
        mdi->ExitMenu->trigger();
        const QString kept = QString::fromUtf8(fileBytes("WINKVT.INI"));
        // A maximised window keeps the normal rectangle from the file (40,30,600,400); the others
        // save the 50,60,500,300 just set.
        EXPECT_TRUE(kept.contains(c.maximized ? "Window=40,30,600,400\n" : "Window=50,60,500,300\n")) << kept.toStdString();
        EXPECT_TRUE(kept.contains(c.maximized ? "Maximized=1\n" : "Maximized=0\n")) << kept.toStdString();
        // Unloading lets the next case's get build a fresh title page that reads the new settings
        // file.
        ctx->forms.unload<TRTitlePage>();
    }
}
