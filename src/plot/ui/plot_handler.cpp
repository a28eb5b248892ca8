#include "plot/ui/plot_handler.h"

#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>

#include "app/ui/button_strip.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_ui_services.h"
#include "base/field_list.h"
#include "base/file_util.h"
#include "base/ui/controls.h"
#include "base/ui_services.h"
#include "logs/log_record.h"
#include "logs/ui/log_list_frame.h"
#include "plot/plot_background.h"
#include "plot/ui/auto_plot_frame.h"
#include "plot/ui/image_canvas.h"
#include "plot/ui/info_panel.h"
#include "plot/ui/modes_frame.h"
#include "plot/ui/panel_handler.h"
#include "plot/ui/plot_area.h"
#include "plot/ui/trace_options.h"

namespace kestrin {

namespace fn = file_names;

namespace {

QString Q(const std::string& s) { return DisplayText(s); }

}  // namespace

PlotHandler::PlotHandler(MainWindow& window) : QObject(&window), w_(window) {
  connect(w_.buttons()->plot, &QPushButton::clicked, this, &PlotHandler::Plot);
  connect(w_.buttons()->clean_up, &QPushButton::clicked, this, [this] {
    CleanUp(w_.plot_area()->canvas(), w_.settings().PlotBackground(),
            w_.settings().AudioAmplitude());
    w_.plot_area()->update();
  });
  TraceOptions* t = w_.trace_options();
  for (QCheckBox* box : {t->snr, t->delay, t->doppler, t->audio}) {
    connect(box, &QCheckBox::clicked, this, &PlotHandler::CheckBoxClicked);
  }
  auto replot_with_notice = [this] { ReplotWithNotice(); };
  connect(t->thick, &QRadioButton::clicked, this, replot_with_notice);
  connect(t->thin, &QRadioButton::clicked, this, replot_with_notice);
  connect(t->rough, &QRadioButton::clicked, this, [this, replot_with_notice] {
    w_.trace_options()->thin_width->setEnabled(false);
    w_.state().PlotAbsolute = true;
    replot_with_notice();
  });
  connect(t->smooth, &QRadioButton::clicked, this, [this, replot_with_notice] {
    MainWindowState& st = w_.state();
    w_.trace_options()->thin_width->setEnabled(true);
    st.PlotAbsolute = false;
    if (st.audio.label181 == "1" && !st.compare_mode && w_.settings().AudioAlwaysThin() == 0) {
      st.audio.label181 = "2";
      w_.trace_options()->thin_width->setText("2");
    }
    replot_with_notice();
  });
  t->thin_width->installEventFilter(this);
  for (const char* name : {"Label9", "Label12", "Label97", "Picture2", "Picture3", "Picture8"}) {
    if (auto* l = w_.findChild<QLabel*>(name)) l->installEventFilter(this);
  }
}

void PlotHandler::CheckBoxClicked() {
  TraceOptions* t = w_.trace_options();
  MainWindowState& st = w_.state();
  st.PlotDelay = t->delay->isChecked();
  st.PlottDoppler = t->doppler->isChecked();
  w_.modes_frame()->list->clear();
  ReplotWithNotice();
}

void PlotHandler::ReplotWithNotice() {
  PlotArea* plot = w_.plot_area();
  plot->loading->setText("Loading file . . . ");
  plot->loading->show();
  if (w_.settings().LogSource() == 0) Plot();
  AudioZeroLine(plot->canvas(), w_.settings().AudioAmplitude());
  plot->update();
  plot->loading->hide();
}

bool PlotHandler::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease) return false;
  MainWindowState& st = w_.state();
  const QString name = watched->objectName();
  if (name == "Label181") {
    // The thin pen's width: a click switches between 1 and 2.
    if (st.audio.label181.empty()) return false;
    if (w_.settings().AudioAlwaysThin() == 0) {
      if (st.audio.label181 != "2") {
        st.audio.label181 = "2";
        st.audio.PlotxHEthinFirst = 2;
      } else {
        st.audio.label181 = "1";
      }
      if (st.audio.label181 == "2") st.audio.SomeOneClickedThick = 1;
      w_.trace_options()->thin_width->setText(Q(st.audio.label181));
    }
    if (w_.settings().LogSource() == 0) Plot();
    return true;
  }
  if (w_.log_list_frame()->list->count() == 0) return false;
  InfoPanel* panel = w_.info_panel();
  auto show = [&](const char* picture, bool on) {
    if (auto* p = panel->findChild<QLabel*>(picture)) p->setVisible(on);
  };
  // A figure's label shows its marker on the plot; the marker's picture takes it away.
  struct Marker {
    const char* label;
    const char* picture;
    int MainWindowState::*flag;
  };
  static const Marker kMarkers[] = {{"Label9", "Picture2", &MainWindowState::ShowMax},
                                    {"Label12", "Picture3", &MainWindowState::ShowMin},
                                    {"Label97", "Picture8", &MainWindowState::ShowAvg}};
  const Marker* hit = nullptr;
  bool on = false;
  for (const Marker& m : kMarkers) {
    if (name == m.label || name == m.picture) {
      hit = &m;
      on = name == m.label;
    }
  }
  if (!hit) return false;
  // The minimum is marked only where there is one.
  if (on && name == "Label12" && panel->snr_min->text().toDouble() <= 0) return false;
  st.*(hit->flag) = on ? 1 : 0;
  show(hit->picture, on);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (w_.settings().LogSource() == 0) Plot();
  QApplication::restoreOverrideCursor();
  return true;
}

void PlotHandler::Plot() {
  MainWindowState& st = w_.state();
  // Plot presses itself only through its own steps; it never runs inside itself.
  if (st.plotting) return;
  st.plotting = true;
  struct Done {
    MainWindowState& st;
    ~Done() { st.plotting = false; }
  } done{st};

  const AppFolder& folder = w_.folder();
  const Settings& settings = w_.settings();
  PlotArea* plot = w_.plot_area();
  InfoPanel* panel = w_.info_panel();
  const bool compare = st.compare_mode;
  const bool timer_on = w_.timer1().isActive();

  for (const char* name : {"Label47", "Label84"}) w_.findChild<QWidget*>(name)->setEnabled(true);
  if (settings.LogSource() != 0) {
    plot->PrepareBackground({settings.PlotBackground(), settings.AudioAmplitude(),
                             settings.DopplerLimit(), settings.LogSource()});
    return;  // the other receivers' plots hook in here
  }
  for (const char* name : {"Label82", "Label85", "Label86", "Label131", "Label132", "Label130"}) {
    w_.findChild<QWidget*>(name)->setEnabled(true);
  }

  PlotInput& in = input_;  // kept between plots: reading the same log again allocates nothing
  bool found = ReadSampleFile(folder.Path(fn::kDrmPlot), &in.rows);
  if (!found) {
    w_.ui().MessageBox("File not found", " FILE NOT FOUND", MsgButtons::kOk, MsgIcon::kQuestion);
    plot->PrepareBackground({settings.PlotBackground(), settings.AudioAmplitude(),
                             settings.DopplerLimit(), settings.LogSource()});
    return;
  }
  in.compare_rows.clear();
  if (compare) {
    ReadSampleFile(folder.Path(fn::kDrmCompare), &in.compare_rows);
  } else {
    // In main mode nothing is compared.
    RemoveFileIfPresent(folder.Path(fn::kDrmCompare));
    TouchFile(folder.Path(fn::kDrmCompare));
  }
  TraceOptions* t = w_.trace_options();
  in.compare_mode = compare;
  in.panel_shows_main = panel->title() == "Main Log";
  in.snr_trace = t->snr->isChecked();
  in.delay_trace = t->delay->isChecked() && st.PlotDelay;
  in.doppler_trace = t->doppler->isChecked() && st.PlottDoppler;
  in.ShowMax = st.ShowMax;
  in.ShowMin = st.ShowMin;
  in.ShowAvg = st.ShowAvg;
  in.SnrTimeMarker = st.SnrTimeMarker;
  in.ModesCount = st.ModesCount;
  in.plot_background = settings.PlotBackground();
  in.audio_amplitude = settings.AudioAmplitude();
  in.log_source = settings.LogSource();
  in.DopplerAuto = settings.DopplerAuto();
  in.doppler_limit = settings.DopplerLimit();
  in.MainDopplerMax = st.MainDopplerMax;
  in.start_label = ProgramText(panel->start_time->text());
  in.end_label = ProgramText(panel->end_time->text());
  in.label87 = ProgramText(w_.findChild<QLabel*>("Label87")->text());
  in.auto_plot_timer = timer_on;
  in.main_log_button_enabled = w_.buttons()->main_log->isEnabled();
  in.audio = &st.audio;
  in.audio_trace = t->audio->isChecked();
  in.rough = t->rough->isChecked();
  in.thick = t->thick->isChecked();
  in.audio_always_thin = settings.AudioAlwaysThin();
  in.bitrate_log = ReadWholeFile(folder.Path(fn::kBitrateLog)).value_or("");
  in.panel_date = ProgramText(panel->date->text());
  in.compare_date = st.CompLogDat;
  in.compare_start = st.BeginCompareLog;
  in.compare_button_enabled = w_.buttons()->compare_log->isEnabled();
  in.software_label = ProgramText(w_.misc_frame()->software->text());
  if (timer_on) {
    auto runtime = ReadWholeFile(folder.Path(fn::kRuntime)).value_or("");
    in.runtime_file_lines = static_cast<size_t>(std::count(runtime.begin(), runtime.end(), '\n'));
  }
  // Zoom extraction hooks in here. The header lookup also tells the receiver's version, which
  // decides whether rows after a zero delay count (Dream 1.13, 1.14).
  if (!in.rows.empty()) w_.panel_handler()->HeaderLookup(in.rows.front(), false);
  in.Version = st.Version;
  w_.modes_frame()->list->clear();
  st.DeadSyncCount = st.DeadFacCount = st.DeadMscCount = 0;
  for (int i = 0; i < 18; ++i) {
    if (auto* l = w_.findChild<QLabel*>(QStringLiteral("Label129(%1)").arg(i))) l->hide();
  }

  PlotResult r = PlotDreamLog(plot->canvas(), in);
  Apply(r);
  plot->update();
  // The rough audio trace is drawn twice, the second time over a cleared strip above the field.
  if (st.PlotAbsolute && !w_.auto_plot_frame()->running() && r.rows > 0) {
    if (st.DoItAgain >= 2) {
      st.DoItAgain = 0;
    } else {
      st.DoItAgain = 2;
      ImageCanvas& c = plot->canvas();
      c.SetPenWidth(30);
      c.DrawSegment(400, 1200, 13300, 1200, c.FaceColour());
      c.SetPenWidth(1);
      st.plotting = false;
      Plot();
      return;
    }
  }
  if (r.rows == 0) {
    // The log has no rows: there is nothing to plot, and the program goes on.
    w_.ui().MessageBox(
        "Are you running the Kestrin for the first time?\r\nUpdate the Headers (DreamLog.txt) "
        "and Log Data (DreamLongLog.csv)",
        " Found no Data", MsgButtons::kOk, MsgIcon::kQuestion);
  }
}

void PlotHandler::Apply(const PlotResult& r) {
  MainWindowState& st = w_.state();
  Settings& settings = w_.settings();
  PlotArea* plot = w_.plot_area();
  InfoPanel* panel = w_.info_panel();
  ButtonStrip* b = w_.buttons();
  const bool timer_on = w_.timer1().isActive();
  const bool auto_plot = w_.auto_plot_frame()->running();

  if (r.doppler_limit) {
    // The automatic limit is the set-up dialog's choice made for the user: kept like one.
    settings.SetNumber(Settings::kDopplerLimit, *r.doppler_limit);
    RewriteSettingsPartial(w_.folder(), settings);
    plot->PlaceDopplerLabels(*r.doppler_limit);
  }
  st.MainDopplerMax = r.MainDopplerMax;

  QListWidget* modes = w_.modes_frame()->list;
  for (const std::string& m : r.modes) modes->addItem(Q(m));
  st.ModesCount = r.ModesCount;
  w_.findChild<QLabel*>("Label110")->setText(Q(r.last_mode));
  w_.findChild<QLabel*>("Label121")->setText(r.several_modes ? "100" : "");
  for (const char* name : {"Label130", "Label133"}) {
    w_.findChild<QLabel*>(name)->setVisible(r.several_modes);
  }
  // A new mode since the last plot: the Dream window dump hooks in here.
  if (!st.compare_mode) {
    if (r.qam) panel->qam->setText(Q(*r.qam));
    if (r.protection) panel->protection->setText(Q(*r.protection));
  }
  bool start_only = r.modes.size() > 1;
  for (const char* name : {"Label85", "Label86", "Label130", "Label131", "Label132", "Label133"}) {
    w_.findChild<QWidget*>(name)->setEnabled(!start_only);
  }
  b->get_site->setEnabled(false);
  b->load_log->setEnabled(false);
  if (r.rows == 0) return;

  panel->frequency->setText(Q(r.frequency));
  plot->time_labels[0]->setText(Q(r.start_hhmm));
  plot->time_labels[16]->setText(Q(r.end_hhmm));
  if (!r.date.empty()) panel->date->setText(Q(r.date));
  if (r.start_label) panel->start_time->setText(Q(*r.start_label));
  if (r.start_tooltip_0min) plot->time_labels[0]->setToolTip("0 min");
  if (r.end_label) {
    panel->end_time->setText(Q(*r.end_label));
    st.ThruMidNite = r.ThruMidNite ? 1 : 0;
  }
  st.LogTotalTime = r.rows;
  st.SextonDel = r.SextonDel;
  st.KortTid = r.axis.KortTid;
  w_.modes_frame()->runtime->setText(Q(r.runtime_text));
  w_.modes_frame()->runtime->setToolTip(Q(r.runtime_tooltip));
  w_.modes_frame()->runtime_caption->setToolTip(Q(r.runtime_tooltip));
  panel->runtime_minutes->setText(QString::number(r.runtime.total_minutes()));
  if (r.label87) w_.findChild<QLabel*>("Label87")->setText(Q(*r.label87));
  if (!timer_on) {
    std::string text;
    FieldListWriter wr(&text);
    for (const std::string& line : r.runtime_lines) wr.TextLine(line);
    w_.folder().WriteWhole(fn::kRuntime, text);
  }
  for (size_t k = 0; k < r.axis.labels.size(); ++k) {
    const TimeLabel& l = r.axis.labels[k];
    QLabel* label = plot->time_labels[k];
    label->setText(Q(l.caption));
    label->adjustSize();
    if (l.set_left) ui::PlacePu(label, l.left, 6017);
    label->setVisible(l.visible);
    if (l.tooltip) label->setToolTip(Q(*l.tooltip));
  }
  static const char* const kPlain[] = {"45", "40", "35", "30", "25", "20", "15"};
  static const char* const kShifted[] = {"55", "50", "45", "40", "35", "30", "25"};
  for (size_t i = 0; i < plot->snr_labels.size(); ++i) {
    plot->snr_labels[i]->setText(r.snr_shifted ? kShifted[i] : kPlain[i]);
  }

  st.MainSnrMax = r.MainSnrMax;
  st.SnrTimeMarker = r.SnrTimeMarker;
  st.DeadSyncCount = r.DeadSyncCount;
  st.DeadFacCount = r.DeadFacCount;
  st.DeadMscCount = r.DeadMscCount;
  auto figure = [&](QLabel* value, const Figure& f, const char* caption = nullptr) {
    value->setText(Q(f.value));
    if (!f.tooltip.empty()) value->setToolTip(Q(f.tooltip));
    if (caption && !f.tooltip.empty()) w_.findChild<QLabel*>(caption)->setToolTip(Q(f.tooltip));
  };
  if (r.main_figures) {
    figure(panel->snr_max, r.snr_max);
    figure(panel->snr_min, r.snr_min);
    figure(panel->snr_avg, r.snr_avg);
    figure(panel->delay_max, r.delay_max, "Label18");
    figure(panel->delay_min, r.delay_min, "Label15");
    figure(panel->delay_avg, r.delay_avg);
    panel->fac_percent->setText(Q(r.fac_percent));
  }
  // The compare log's figures and overlay hook in here.

  // Audio: scale captions, pen width labels, the xHE marker and the decoded percentage.
  const AudioState& a = st.audio;
  plot->audio_full->setText(Q(a.label114));
  plot->audio_half->setText(Q(a.label57));
  plot->audio_zero->setText(Q(a.label58));
  for (QLabel* l : {plot->audio_full, plot->audio_half, plot->audio_zero}) l->adjustSize();
  TraceOptions* t = w_.trace_options();
  t->thin_width->setText(Q(a.label181));
  t->thick_width->setText(Q(a.label182));
  panel->xhe->setVisible(a.xhe_label_shown);
  if (a.select_classic && settings.AudioAmplitude() == 2) {
    settings.SetNumber(Settings::kAudioAmplitude, 1);
    RewriteSettingsPartial(w_.folder(), settings);
  }
  if (r.audio.percent) {
    panel->audio_percent->setText(Q(*r.audio.percent));
    panel->audio_percent->setToolTip(Q(r.audio.percent_tooltip));
  }
  if (r.xhe_percentage) {
    panel->audio_percent->setText(Q(r.xhe_percentage->text));
    if (r.xhe_percentage->record_line) {
      // A ratio above 100 % is kept for the record: it tells of a receiver that counts oddly.
      std::string line = *r.xhe_percentage->record_line + "\r\n";
      if (std::FILE* f = std::fopen(w_.folder().Path("record-xHE-AACpercent.txt").c_str(), "ab")) {
        std::fwrite(line.data(), 1, line.size(), f);
        std::fclose(f);
      }
    }
  }
  figure(panel->doppler_max, r.doppler_max, "Label22");
  figure(panel->doppler_min, r.doppler_min, "Label21");
  figure(panel->doppler_avg, r.doppler_avg);

  // Finish.
  w_.trace_options()->thick->setEnabled(true);
  w_.trace_options()->thin->setEnabled(true);
  if (!timer_on) {
    for (QWidget* c : std::initializer_list<QWidget*>{w_.log_list_frame()->show_logs_button,
                                                      b->get_site, b->save_log, b->load_log}) {
      c->setEnabled(true);
    }
  }
  if (!auto_plot) {
    if (panel->label_value->text().isEmpty()) panel->label_value->setText("label");
    if (panel->frequency->text().isEmpty()) panel->frequency->setText("freq.");
    if (panel->date->text().isEmpty()) panel->date->setText("date");
  }
  b->summary->setEnabled(true);
  if (panel->start_time->text() == "time ") panel->start_time->setText(Q(r.start_hhmm));
  if (r.snr_min.value == "0.00") {
    st.ShowMin = 0;
    panel->findChild<QLabel*>("Picture3")->hide();
  }
  b->save_log->setEnabled(!auto_plot);
  if (auto_plot) {
    b->screenshot->setEnabled(false);
    w_.log_list_frame()->show_logs_button->setEnabled(false);
  }
  w_.findChild<QLabel*>("Label181")->setEnabled(true);
  // The comments, the error analysis's mode labels and the rough audio's second pass hook in
  // here.
}

}  // namespace kestrin
