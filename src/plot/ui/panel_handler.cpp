#include "plot/ui/panel_handler.h"

#include <QEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <cstdlib>
#include <optional>

#include "app/ui/button_strip.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_ui_services.h"
#include "base/file_util.h"
#include "base/ui/controls.h"
#include "logs/log_record.h"
#include "logs/sample_row.h"
#include "logs/ui/log_list_frame.h"
#include "logs/ui/update_frame.h"
#include "plot/panel_file.h"
#include "plot/ui/auto_plot_frame.h"
#include "plot/ui/info_panel.h"
#include "plot/ui/modes_frame.h"
#include "plot/ui/plot_area.h"
#include "plot/ui/trace_options.h"

namespace kestrin {

namespace fn = file_names;

namespace {

QString Q(const std::string& s) { return DisplayText(s); }
std::string P(const QString& s) { return ProgramText(s); }

// The value labels of the panel that a saved file fills, in the file's order (items 1 to 26).
const char* const kMainItems[26] = {
    "Label59",  "Label3",   "Label60",  "Label7",   "Label72",  "Label67",  "Label66",
    "Label132", "Label46",  "Label103", "Label10",  "Label13",  "Label104", "Label19",
    "Label16",  "Label100", "Label24",  "Label23",  "Label101", "Label78",  "Label76",
    "Label60",  "Label92",  "Label91",  "Label153", "Label113"};
// The same for the compare figures (_complbl.tmp).
const char* const kCompareItems[26] = {
    "Label59",  "Label3",   "Label60",  "Label7",   "Label72",  "Label67",  "Label86",
    "Label132", "Label46",  "Label103", "Label10",  "Label13",  "Label104", "Label19",
    "Label16",  "Label100", "Label24",  "Label23",  "Label101", "Label78",  "Label76",
    "Label80",  "Label92",  "Label91",  "Label153", "Label113"};
// Labels whose tool tips hold the times of the extremes, as the files keep them.
const std::vector<std::vector<const char*>> kTimeTips = {{"Label10"},
                                                         {"Label13"},
                                                         {"Label18", "Label19"},
                                                         {"Label15", "Label16"},
                                                         {"Label22", "Label24"},
                                                         {"Label21", "Label23"}};

const char* const kSnrLabels[] = {"Label9",      "Label12",     "Label97",
                                  "Label10",     "Label13",     "Label104",
                                  "Label10Unit", "Label13Unit", "Label104Unit"};

}  // namespace

void PanelHandler::RestoreTimesAndModes(const std::vector<std::string>& items) {
  for (size_t i = 0; i < kTimeTips.size(); ++i) {
    for (const char* n : kTimeTips[i]) w_.findChild<QLabel*>(n)->setToolTip(Q(items[26 + i]));
  }
  QListWidget* modes = w_.modes_frame()->list;
  modes->clear();
  for (size_t i = 32; i < 36; ++i) {
    if (!items[i].empty()) modes->addItem(Q(items[i]));
  }
}

PanelHandler::PanelHandler(MainWindow& window) : QObject(&window), w_(window) {
  w_.info_panel()->installEventFilter(this);
  w_.info_panel()->xhe->installEventFilter(this);
}

bool PanelHandler::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease) return false;
  if (watched == w_.info_panel()->xhe) {
    w_.info_panel()->xhe->hide();
    return true;
  }
  if (watched == w_.info_panel()) {
    Frame5Click();
    return true;
  }
  return false;
}

void PanelHandler::StellendeKnappen() {
  const int source = w_.settings().LogSource();
  InfoPanel* panel = w_.info_panel();
  UpdateFrame* update = w_.update_frame();
  ButtonStrip* b = w_.buttons();
  auto label = [&](const char* name) { return w_.findChild<QLabel*>(name); };

  update->update_button->setText(source == 1 ? "Get Log" : "&Update");
  label("Label81")->setEnabled(source != 1);
  update->headers_lamp_label->setVisible(source != 1);
  if (source == 1) label("Label45")->setToolTip(QString());
  w_.misc_frame()->distance->clear();
  w_.misc_frame()->azimuth->setText("?");

  const char* const msc_rows[] = {"Label85", "Label86", "Label131", "Label132"};
  const char* const delay_doppler[] = {
      "Label18", "Label19",  "Label19Unit",  "Label15", "Label16",  "Label16Unit",
      "Label98", "Label100", "Label100Unit", "Label22", "Label24",  "Label24Unit",
      "Label21", "Label23",  "Label23Unit",  "Label99", "Label101", "Label101Unit"};
  const bool dream = source == 0;
  for (const char* n : msc_rows) label(n)->setEnabled(dream);
  for (const char* n : delay_doppler) label(n)->setEnabled(dream);
  w_.trace_options()->delay->setEnabled(dream);
  w_.trace_options()->doppler->setEnabled(dream);
  label("Label82")->setEnabled(dream);
  update->loglong_lamp_label->setVisible(dream);
  QListWidget* modes = w_.modes_frame()->list;
  QPalette list_palette = modes->palette();
  list_palette.setColor(QPalette::Base, dream ? panel->palette().color(QPalette::Base)
                                              : panel->palette().color(QPalette::Window));
  modes->setPalette(list_palette);
  if (!dream) {
    for (QWidget* c : std::initializer_list<QWidget*>{b->save_log, b->load_log,
                                                      w_.log_list_frame()->show_logs_button,
                                                      w_.auto_plot_frame()->button}) {
      c->setEnabled(false);
    }
    for (QLabel* v : {panel->snr_max, panel->snr_min, panel->snr_avg, panel->audio_percent,
                      panel->delay_max, panel->delay_min, panel->delay_avg, panel->doppler_max,
                      panel->doppler_min, panel->doppler_avg, panel->fac_percent}) {
      v->clear();
    }
    bool cdt = source == 2 || source == 3;
    panel->fac_caption->setEnabled(cdt);
    if (cdt) {
      panel->fac_caption->setText("CDT:");
      panel->fac_caption->setToolTip(QString());
      label("Label45")->setToolTip(QString());
    }
    panel->setToolTip("Compare is not possible in this version");
    w_.modes_frame()->setTitle(source == 1   ? "SoDiRa Log Runtime"
                               : source == 2 ? "DRM SWR Log Runtime"
                                             : "DRMCalc Log Emulation");
    modes->clear();
    label("Label29(2)")->hide();
    panel->audio_sframes->setVisible(source == 1);
    panel->audio_sframes_value->setVisible(source == 1);
    for (int i = 1; i <= 17; ++i) {
      if (QLabel* l = label(QStringLiteral("Label129(%1)").arg(i).toLatin1().constData()))
        l->clear();
    }
    if (QLabel* l = label("Label149")) l->clear();
  } else {
    b->load_log->setEnabled(true);
    panel->fac_caption->setEnabled(true);
    panel->fac_caption->setText("FAC  CRC:");
    panel->fac_percent->show();
    panel->fac_percent->setText("sfm");
    panel->setToolTip("Click in the Frame to display the data for the Compare Log");
    w_.modes_frame()->setTitle("DRM Modes Used");
    label("Label29(2)")->show();
    w_.plot_area()->audio_zero_double->hide();
    w_.log_list_frame()->show_logs_button->setEnabled(true);
  }
  if (!w_.auto_plot_frame()->running()) {
    panel->label_value->setText("label");
    panel->frequency->setText("freq.");
    panel->site->setText("site");
    panel->date->setText("date");
    panel->mode_bandwidth->setText("bw");
    panel->bitrate->setText("kbps");
    panel->qam->setText("qam");
    panel->protection->setText("PL");
  }
}

void PanelHandler::HeaderLookup(const SampleRow& first_row, bool zoomed) {
  MainWindowState& st = w_.state();
  InfoPanel* panel = w_.info_panel();
  MiscFrame* misc = w_.misc_frame();
  std::optional<LogRecord> record;
  if (st.AllLogs > 0) {
    record = ReadLogRecord(w_.folder(), LogNumberForListPosition(st.DennaLogg, st.AllLogs));
  }
  if (record) st.Version = record->Version;
  if (!st.compare_mode) {
    if (record) {
      panel->label_value->setText(Q(record->Label));
      QString software = Q(SoftwareText(record->RxSoftware, record->Version));
      misc->software->setText(software);
      // A software text wider than the field moves into its caption.
      if (QFontMetrics(misc->software->font()).horizontalAdvance(software) > ui::Px(1200)) {
        misc->software_caption->setText("Softw: " + software);
        misc->software->hide();
      } else {
        misc->software_caption->setText("Software:");
        misc->software->show();
      }
    } else {
      panel->label_value->setText("File");
    }
    misc->latitude->setText(Q(w_.settings().LatitudeText()));
    misc->longitude->setText(Q(w_.settings().LongitudeText()));
    if (!zoomed && record) {
      if (w_.buttons()->compare_log->isEnabled()) panel->bitrate->clear();
      if (panel->bitrate->text().isEmpty()) panel->bitrate->setText(Q(record->BitrateText));
      panel->mode_bandwidth->setText(Q(record->RobustnessMode + " / " + record->BandwidthText));
    }
  }
  // The unit and the xHE mark follow the frequency's width.
  panel->frequency->setText(Q(std::string(FrequencyOf(first_row.FreqMode))));
  QFontMetrics fm(panel->frequency->font());
  int freq_right = panel->frequency->x() + fm.horizontalAdvance(panel->frequency->text());
  panel->khz->move(freq_right + ui::Px(80), panel->khz->y());
  panel->xhe->move(freq_right + fm.horizontalAdvance(panel->khz->text()) + ui::Px(180),
                   panel->xhe->y());
}

void PanelHandler::ShowMainLogPanel() {
  InfoPanel* panel = w_.info_panel();
  PlotArea* plot = w_.plot_area();
  panel->setTitle("Main Log");
  panel->start_caption->setText("Log Start:");
  panel->end_caption->setText("Log End:");
  if (!w_.timer1().isActive()) panel->start_time->setText(plot->time_labels[0]->text());
  panel->end_time->setText(plot->time_labels[16]->text());
  panel->end_time->show();
  for (const char* n : {"Label157", "Label158", "Label159", "Label160", "Label165"}) {
    panel->findChild<QLabel*>(n)->hide();
  }
  panel->date->show();
  for (const char* n : {"Label59", "Label3", "Label60", "Label7", "Label72", "Label67", "Label86",
                        "Label132", "Label46", "Label103", "Label10", "Label13", "Label104",
                        "Label19", "Label16", "Label100", "Label24", "Label23", "Label101"}) {
    panel->findChild<QLabel*>(n)->show();
  }
}

void PanelHandler::SavePanelLabels() {
  MainWindowState& st = w_.state();
  const bool xhe = w_.info_panel()->xhe->isVisible();
  if (st.compare_mode) {
    // The compare figures are kept by the compare log's own store; the panel keeps showing the
    // main log's distance and azimuth.
    auto text = ReadWholeFile(w_.folder().Path(fn::kMainLabels));
    if (text) {
      std::vector<std::string> items = ReadPanelFile(*text, kMainPanelItems);
      w_.misc_frame()->distance->setText(Q(items[22]));
      w_.misc_frame()->azimuth->setText(Q(items[24]));
    }
    return;
  }
  std::vector<std::string> items;
  for (const char* name : kMainItems) items.push_back(P(w_.findChild<QLabel*>(name)->text()));
  for (const auto& tip : kTimeTips) items.push_back(P(w_.findChild<QLabel*>(tip[0])->toolTip()));
  QListWidget* modes = w_.modes_frame()->list;
  for (int i : {0, 1, 2, 4}) items.push_back(i < modes->count() ? P(modes->item(i)->text()) : "");
  items.push_back(P(w_.modes_frame()->runtime->toolTip()));
  items.push_back(P(w_.info_panel()->qam->text()));
  items.push_back(P(w_.misc_frame()->location->text()));
  items.push_back(P(w_.misc_frame()->software->text()));
  items.push_back(std::to_string(st.DeadSyncCount) + " errors in Fast Access Channel");
  items.push_back(std::to_string(st.DeadFacCount) + " errors in Fast Access Channel");
  items.push_back(std::to_string(st.DeadMscCount) + " errors in Main Service Channel");
  // The summary's times and the bit-error window's figures are added by those windows.
  for (int i = 0; i < 9; ++i) items.emplace_back();
  items.push_back(xhe ? "xHE-AAC" : "");
  w_.folder().WriteWhole(fn::kMainLabels, PanelFileText(items));
}

void PanelHandler::LoadMainLog2Frame5() {
  for (const char* n : kSnrLabels) ui::SetForeColour(w_.findChild<QLabel*>(n), QColor(255, 0, 0));
  auto text = ReadWholeFile(w_.folder().Path(fn::kMainLabels));
  if (!text) return;
  std::vector<std::string> items = ReadPanelFile(*text, kMainPanelItems);
  for (size_t i = 0; i < 26; ++i) w_.findChild<QLabel*>(kMainItems[i])->setText(Q(items[i]));
  RestoreTimesAndModes(items);
  w_.modes_frame()->runtime->setToolTip(Q(items[36]));
  w_.info_panel()->qam->setText(Q(items[37]));
  w_.misc_frame()->location->setText(Q(items[38]));
  w_.misc_frame()->software->setText(Q(items[39]));
  w_.info_panel()->xhe->setVisible(items[52] == "xHE-AAC");
}

void PanelHandler::Frame5Click() {
  MainWindowState& st = w_.state();
  InfoPanel* panel = w_.info_panel();
  if (w_.settings().LogSource() != 0 && w_.buttons()->compare_log->isEnabled()) return;
  auto compare_rows = ReadWholeFile(w_.folder().Path(fn::kDrmCompare)).value_or("");
  if (compare_rows.find_first_not_of(" \r\n") == std::string::npos) return;
  if (panel->label_value->text() == "label") return;
  std::string start = P(panel->start_time->text()), end = P(panel->end_time->text());
  if (st.ThruMidNite != 99 && !st.EndCompareLog.empty() &&
      (st.EndCompareLog < start || st.BeginCompareLog > end)) {
    return;
  }
  for (const char* n : {"Picture4", "Picture5"}) {
    QLabel* p = panel->findChild<QLabel*>(n);
    p->hide();
    p->move(ui::Px(2760), p->y());
  }
  if (panel->title() == "Main Log") {
    if (panel->findChild<QLabel*>("Picture2")->isVisible()) {
      auto* p = panel->findChild<QLabel*>("Picture4");
      p->move(ui::Px(7440), ui::Px(480));
      p->show();
    }
    if (panel->findChild<QLabel*>("Picture3")->isVisible()) {
      auto* p = panel->findChild<QLabel*>("Picture5");
      p->move(ui::Px(7440), ui::Px(720));
      p->show();
    }
  }
  if (st.compare_mode) w_.findChild<QWidget*>("List2")->setEnabled(false);
  if (st.compare_mode && panel->start_caption->text() == "Log Start:") {
    auto text = ReadWholeFile(w_.folder().Path(fn::kCompareLabels)).value_or("");
    if (text.empty()) return;
    panel->setTitle("Second Log");
    for (const char* n : kSnrLabels)
      ui::SetForeColour(w_.findChild<QLabel*>(n), QColor(255, 128, 0));
    std::vector<std::string> items = ReadPanelFile(text, 40);
    for (size_t i = 0; i < 26; ++i) w_.findChild<QLabel*>(kCompareItems[i])->setText(Q(items[i]));
    std::string runtime = items[25];
    int hours = std::atoi(runtime.substr(0, 3).c_str());
    QString tip;
    if (hours > 0) {
      int minutes = std::atoi(runtime.substr(runtime.find('h') + 1).c_str());
      tip = QStringLiteral("Runtime:  %1 min.").arg(60 * hours + minutes);
    }
    w_.modes_frame()->runtime->setToolTip(tip);
    w_.modes_frame()->runtime_caption->setToolTip(tip);
    RestoreTimesAndModes(items);
    panel->start_caption->setText("Comp. Start:");
    panel->end_caption->setText("Comp. End:");
    panel->end_time->hide();
  } else {
    if (st.compare_mode && panel->start_caption->text() == "Comp. Start:") ShowMainLogPanel();
    LoadMainLog2Frame5();
  }
}

}  // namespace kestrin
