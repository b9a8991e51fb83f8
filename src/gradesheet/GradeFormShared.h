#pragma once

#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

// What the parts of the grade sheet share. The captions of the two Format items are state: they
// tell the layout which panels are shown. They are set and compared translated, as tr() of the
// grade sheet gives them.
namespace gradesheet {

inline constexpr const char* kHideClass = QT_TRANSLATE_NOOP("GradeForm", "Hide Class Information");
inline constexpr const char* kShowClass = QT_TRANSLATE_NOOP("GradeForm", "Show Class Information");
inline constexpr const char* kHideAsn = QT_TRANSLATE_NOOP("GradeForm", "Hide Assignment Information");
inline constexpr const char* kShowAsn = QT_TRANSLATE_NOOP("GradeForm", "Show Assignment Information");

// The panels' sizes and the class panel's top, in twips.
inline constexpr int kClassFrameWidth = 8715, kClassFrameHeight = 1035, kClassFrameTop = 60;
inline constexpr int kAsnFrameWidth = 8715, kAsnFrameHeight = 675;

// A score or a maximum as the grid and the panel show it; empty when there is none.
inline QString scoreText(const QVariant& v) { return v.isNull() ? QString() : runtime::FormatSingle(v.toDouble()); }

}  // namespace gradesheet
