/*
 * Holds the behaviour every ReceiverSource shares, plus the factory and holder that decide which
 * source is current. The caption and the update's file filter test the receiver variant first, so
 * a DR111 or GR-216 overrides what the derived source would give through OwnTitle or
 * OwnFileFilter. MakeReceiverSource builds one derived source per LogSource. SourceChoice keeps
 * the current one, starting with Dream, and replaces it only when the source or the variant
 * differs.
 */
#include "receivers/receiver_source.h"

#include "logs/receiver_files.h"
#include "plot/panel_state.h"
#include "receivers/dream_source.h"
#include "receivers/drm_calc_source.h"
#include "receivers/drm_software_radio_source.h"
#include "receivers/list_entries.h"
#include "receivers/sodira_source.h"

namespace kestrin {

std::string ReceiverSource::WindowTitle() const {
  const std::string title = "   Kestrin ";
  if (variant_ == ReceiverVariant::kDr111) return title + "   DR111 Log Files";
  if (variant_ == ReceiverVariant::kGr216) return title + "   Gospell GR-216 Log Files";
  return title + OwnTitle();
}

std::string ReceiverSource::UpdateFileFilter() const {
  // Only the Dream variant uses the source's own filter; every other variant, not just DR111 and
  // GR-216, takes the header filter of its variant.
  if (variant_ != ReceiverVariant::kDream) return HeaderFileFilter(variant_);
  return OwnFileFilter();
}

bool ReceiverSource::AutoPlotPossible() const { return variant_ == ReceiverVariant::kDream; }

PickedLogFile ReceiverSource::ReadPickedFile(const std::string& /*path*/,
                                             const std::string& text) const {
  PickedLogFile f;
  // The default list comes from the text alone and ignores the path, unlike SoDiRa's override,
  // which lists the path itself.
  f.entries = StarttimeListEntries(text);
  return f;
}

void ReceiverSource::SetUpOtherPanel(PanelState* p, const std::string& modes_title, bool cdt) {
  for (PanelFigure* f : {&p->snr_max, &p->snr_min, &p->snr_avg, &p->delay_max, &p->delay_min,
                         &p->delay_avg, &p->doppler_max, &p->doppler_min, &p->doppler_avg}) {
    f->value.clear();
  }
  p->audio_percent.clear();
  p->fac_percent.clear();
  p->msc_rows_enabled = false;
  p->delay_doppler_enabled = false;
  p->fac_caption_enabled = false;
  p->frame_tooltip = "Compare is not possible in this version";
  p->modes_title = modes_title;
  p->modes.clear();
  p->modes_list_white = false;
  p->audio_sframes_shown = false;
  // With cdt, the FAC caption switched off above is switched on again, showing "CDT:" with both
  // caption tool tips emptied.
  if (cdt) {
    p->fac_caption_enabled = true;
    p->fac_caption = "CDT:";
    p->fac_caption_tooltip.clear();
    p->audio_caption_tooltip.clear();
  }
}

SourceControls ReceiverSource::OtherControls() {
  SourceControls c;
  c.long_log_row = false;
  c.delay_unit = false;
  c.delay_and_doppler = false;
  c.library_commands = false;
  return c;
}

std::unique_ptr<ReceiverSource> MakeReceiverSource(LogSource source, ReceiverVariant variant) {
  switch (source) {
    case LogSource::kSoDiRa:
      return std::make_unique<SoDiRaSource>(variant);
    case LogSource::kDrmSoftwareRadio:
      return std::make_unique<DrmSoftwareRadioSource>(variant);
    case LogSource::kDrmCalc:
      return std::make_unique<DrmCalcSource>(variant);
    // kDream breaks out of the switch, so it and any value the switch does not name end in a Dream
    // source.
    case LogSource::kDream:
      break;
  }
  return std::make_unique<DreamSource>(variant);
}

SourceChoice::SourceChoice()
    : current_(MakeReceiverSource(LogSource::kDream, ReceiverVariant::kDream)) {}

bool SourceChoice::Choose(LogSource source, ReceiverVariant variant) {
  // False lets the caller skip rework when the same source and variant are chosen again; the
  // existing object is kept.
  if (current_->Id() == source && current_->Variant() == variant) return false;
  current_ = MakeReceiverSource(source, variant);
  return true;
}

}  // namespace kestrin
