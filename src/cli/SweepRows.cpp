/*
 * Turns calculated combinations into the rows of a sweep and writes them as CSV, JSON Lines or
 * aligned text. FlowRows copies one row per flow out of a workspace; SweepHeader and SweepRowText
 * format them, the scales in their given order first and the results after. Flow 0 marks an error
 * row in all three forms. Header and rows are built apart, so their column order and widths must
 * be kept in agreement.
 */
#include "cli/SweepRows.h"

#include "insight/JsonText.h"
#include "model/NumberText.h"
#include "model/Workspace.h"
#include "tables/CsvWriter.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace fluvix {
namespace {

// The order is that of the values written by Csv and Text, and SweepHeader relies on positions:
// Flow is first, ProfileType has index 4 and Error is last.
constexpr std::array<const char*, 9> ResultNames = {
    "Flow",           "Discharge",   "NormalDepth",
    "CriticalDepth",  "ProfileType", "DownstreamWSElev",
    "UpstreamWSElev", "CurveLength", "Error"};

constexpr int NumberWidth = 17;
constexpr int TypeWidth = 18;

// Room for the name and two spaces: 18 letters give 20 columns, 5 letters the minimum of 10.
int FactorWidth(const ScaleRequest& S) {
    return std::max<int>(10,
                         static_cast<int>(std::string_view(ScaleFieldName(S.Field)).size()) + 2);
}

void Pad(std::string& Out, std::string_view Text, int Width) {
    // The difference is taken as int, since an unsigned one would wrap. Discharge, 9 characters in
    // 17, gets 8 spaces; a text of 20 characters gives -3 and so the single space that keeps
    // columns apart.
    Out.append(static_cast<std::size_t>(std::max<int>(1, Width - static_cast<int>(Text.size()))),
               ' ');
    Out += Text;
}

std::string Csv(const SweepRow& Row) {
    CsvWriter W;
    for (const double F : Row.Factors) {
        W.Number(F);
    }
    if (Row.Flow == 0) {
        // Leaves the eight results before Error empty, so an error row has as many fields as any
        // other: with two scales, 2 + 9 = 11.
        for (std::size_t I = 0; I + 1 < ResultNames.size(); ++I) {
            W.Text("");
        }
        W.Text(Row.Error);
    } else {
        W.Whole(Row.Flow);
        W.Number(Row.Discharge);
        W.Number(Row.NormalDepth);
        W.Number(Row.CriticalDepth);
        W.Text(Row.ProfileType);
        W.Number(Row.DownstreamWSElev);
        W.Number(Row.UpstreamWSElev);
        W.Number(Row.CurveLength);
        W.Text("");
    }
    W.EndRow();
    return W.Str();
}

void JsonNumber(std::string& Out, const char* Key, double Value) {
    Out += ", \"";
    Out += Key;
    Out += "\": ";
    AppendRoundTripText(Out, Value);
}

std::string Json(const std::vector<ScaleRequest>& Scales, const SweepRow& Row) {
    std::string Out = "{";
    // Factors are matched to scales by position, so Row must hold one for each. The first has no
    // comma; the keys after the loop start with one and count on a factor before them.
    for (std::size_t I = 0; I < Scales.size(); ++I) {
        Out += I > 0 ? ", \"" : "\"";
        Out += ScaleFieldName(Scales[I].Field);
        Out += "\": ";
        AppendRoundTripText(Out, Row.Factors[I]);
    }
    if (Row.Flow == 0) {
        Out += ", \"Error\": ";
        AppendJsonString(Out, Row.Error);
        return Out + "}\n";
    }
    Out += ", \"Flow\": " + std::to_string(Row.Flow);
    JsonNumber(Out, "Discharge", Row.Discharge);
    JsonNumber(Out, "NormalDepth", Row.NormalDepth);
    JsonNumber(Out, "CriticalDepth", Row.CriticalDepth);
    Out += ", \"ProfileType\": ";
    AppendJsonString(Out, Row.ProfileType);
    JsonNumber(Out, "DownstreamWSElev", Row.DownstreamWSElev);
    JsonNumber(Out, "UpstreamWSElev", Row.UpstreamWSElev);
    JsonNumber(Out, "CurveLength", Row.CurveLength);
    return Out + "}\n";
}

std::string Text(const std::vector<ScaleRequest>& Scales, const SweepRow& Row) {
    std::string Out;
    for (std::size_t I = 0; I < Scales.size(); ++I) {
        Pad(Out, RoundTripText(Row.Factors[I]), FactorWidth(Scales[I]));
    }
    if (Row.Flow == 0) {
        return Out + "  Error: " + Row.Error + '\n';
    }
    Pad(Out, std::to_string(Row.Flow), 6);
    for (const double V : {Row.Discharge, Row.NormalDepth, Row.CriticalDepth}) {
        Pad(Out, FormatFixed(V, 3), NumberWidth);
    }
    Pad(Out, Row.ProfileType, TypeWidth);
    for (const double V : {Row.DownstreamWSElev, Row.UpstreamWSElev, Row.CurveLength}) {
        Pad(Out, FormatFixed(V, 3), NumberWidth);
    }
    return Out + '\n';
}

} // namespace

std::vector<SweepRow> FlowRows(const Workspace& W, const std::vector<double>& Factors) {
    std::vector<SweepRow> Rows;
    const ProfileSet& Profiles = W.Profiles;
    // Flows are counted from 1, which keeps 0 free as the mark of an error row. A project without
    // flows gives no rows.
    for (int F = 1; F <= W.Project.FlowCount; ++F) {
        SweepRow R;
        R.Factors = Factors;
        R.Flow = F;
        R.Discharge = W.Project.Discharge[F];
        R.NormalDepth = Profiles.NormalDepth[F];
        R.CriticalDepth = Profiles.CriticalDepth[F];
        R.ProfileType = Profiles.ProfileType[F];
        // Point 1 is the downstream end, at station 0; stations rise upstream.
        const int Last = Profiles.ProfilePoints[F];
        R.DownstreamWSElev = Profiles.ProfileWSElev(1, F);
        R.UpstreamWSElev = Profiles.ProfileWSElev(Last, F);
        // With point 1 at station 0, the last station is already the length.
        R.CurveLength = Profiles.ProfileSta(Last, F);
        Rows.push_back(std::move(R));
    }
    return Rows;
}

std::string SweepHeader(SweepForm Form, const std::vector<ScaleRequest>& Scales) {
    // Each JSON object carries its own key names.
    if (Form == SweepForm::Json) {
        return {};
    }
    if (Form == SweepForm::Csv) {
        CsvWriter W;
        for (const ScaleRequest& S : Scales) {
            W.Text(ScaleFieldName(S.Field));
        }
        for (const char* Name : ResultNames) {
            W.Text(Name);
        }
        W.EndRow();
        return W.Str();
    }
    std::string Out;
    for (const ScaleRequest& S : Scales) {
        Pad(Out, ScaleFieldName(S.Field), FactorWidth(S));
    }
    Pad(Out, "Flow", 6);
    // Runs over indices 1 to 7: Flow has its narrower column above, and Error gets no heading
    // because an error row in text prints the word itself.
    for (std::size_t I = 1; I + 1 < ResultNames.size(); ++I) {
        Pad(Out, ResultNames[I], I == 4 ? TypeWidth : NumberWidth);
    }
    return Out + '\n';
}

std::string SweepRowText(SweepForm Form, const std::vector<ScaleRequest>& Scales,
                         const SweepRow& Row) {
    switch (Form) {
    case SweepForm::Csv:
        return Csv(Row);
    case SweepForm::Json:
        return Json(Scales, Row);
    case SweepForm::Text:
        break;
    }
    return Text(Scales, Row);
}

} // namespace fluvix
