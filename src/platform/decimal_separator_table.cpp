// Written by scripts/decimal-separator-table from Qt 6.4.2's locale data; do not edit.
#include "platform/decimal_separator_table.h"

namespace quandrel {

const std::vector<std::string_view> CommaLanguages = {
    "af",  "afr", "agq", "alb", "arm", "ast", "az",  "aze", "baq", "bas", "be",  "bel", "bg",
    "bos", "br",  "bre", "bs",  "bul", "ca",  "cat", "ces", "cs",  "cze", "da",  "dan", "de",
    "deu", "dsb", "dua", "dut", "dyo", "el",  "ell", "eo",  "epo", "es",  "est", "et",  "eu",
    "eus", "ewo", "fao", "ff",  "fi",  "fin", "fo",  "fr",  "fra", "fre", "fry", "ful", "fur",
    "fy",  "geo", "ger", "gl",  "glg", "gre", "hr",  "hrv", "hsb", "hu",  "hun", "hy",  "hye",
    "ia",  "ice", "id",  "in",  "ina", "ind", "is",  "isl", "it",  "ita", "jav", "jgo", "jv",
    "ka",  "kab", "kal", "kat", "kaz", "kea", "kgp", "khm", "kin", "kir", "kk",  "kkj", "kl",
    "km",  "ksf", "ksh", "ku",  "kur", "ky",  "lao", "lav", "lb",  "lin", "lit", "ln",  "lo",
    "lt",  "ltz", "lu",  "lub", "lv",  "mac", "mgh", "mk",  "mkd", "mo",  "mua", "nb",  "nds",
    "nl",  "nld", "nmg", "nn",  "nnh", "nno", "no",  "nob", "os",  "oss", "pl",  "pol", "por",
    "pt",  "rn",  "ro",  "ron", "ru",  "rum", "run", "rus", "rw",  "sag", "sah", "sc",  "se",
    "seh", "sg",  "sh",  "shi", "sk",  "sl",  "slk", "slo", "slv", "sme", "smn", "spa", "sq",
    "sqi", "sr",  "srd", "srp", "su",  "sun", "sv",  "swe", "tat", "tg",  "tgk", "tk",  "tr",
    "tt",  "tuk", "tur", "tzm", "uk",  "ukr", "uz",  "uzb", "vi",  "vie", "wae", "wo",  "wol",
    "yav", "yrl", "zgh",
};

const std::vector<LocaleSeparator> DifferingLocales = {
    {"ar_DZ", ','},       {"ar_LY", ','},       {"ar_MA", ','},       {"ar_TN", ','},
    {"ara_DZ", ','},      {"ara_LY", ','},      {"ara_MA", ','},      {"ara_TN", ','},
    {"az_Arab", '.'},     {"az_Cyrl_IR", ','},  {"az_IR", '.'},       {"az_Latn_IR", ','},
    {"aze_Arab", '.'},    {"aze_Cyrl_IR", ','}, {"aze_IR", '.'},      {"aze_Latn_IR", ','},
    {"de_CH", '.'},       {"de_LI", '.'},       {"deu_CH", '.'},      {"deu_LI", '.'},
    {"en_AT", ','},       {"en_BE", ','},       {"en_DE", ','},       {"en_DK", ','},
    {"en_Dsrt_AT", '.'},  {"en_Dsrt_BE", '.'},  {"en_Dsrt_DE", '.'},  {"en_Dsrt_DK", '.'},
    {"en_Dsrt_FI", '.'},  {"en_Dsrt_NL", '.'},  {"en_Dsrt_SE", '.'},  {"en_Dsrt_SI", '.'},
    {"en_Dsrt_ZA", '.'},  {"en_FI", ','},       {"en_NL", ','},       {"en_SE", ','},
    {"en_SI", ','},       {"en_ZA", ','},       {"eng_AT", ','},      {"eng_BE", ','},
    {"eng_DE", ','},      {"eng_DK", ','},      {"eng_Dsrt_AT", '.'}, {"eng_Dsrt_BE", '.'},
    {"eng_Dsrt_DE", '.'}, {"eng_Dsrt_DK", '.'}, {"eng_Dsrt_FI", '.'}, {"eng_Dsrt_NL", '.'},
    {"eng_Dsrt_SE", '.'}, {"eng_Dsrt_SI", '.'}, {"eng_Dsrt_ZA", '.'}, {"eng_FI", ','},
    {"eng_NL", ','},      {"eng_SE", ','},      {"eng_SI", ','},      {"eng_ZA", ','},
    {"es_419", '.'},      {"es_BR", '.'},       {"es_BZ", '.'},       {"es_CU", '.'},
    {"es_DO", '.'},       {"es_GT", '.'},       {"es_HN", '.'},       {"es_MX", '.'},
    {"es_NI", '.'},       {"es_PA", '.'},       {"es_PE", '.'},       {"es_PR", '.'},
    {"es_SV", '.'},       {"es_US", '.'},       {"ff_Adlm", '.'},     {"ful_Adlm", '.'},
    {"ger_CH", '.'},      {"ger_LI", '.'},      {"it_CH", '.'},       {"ita_CH", '.'},
    {"may_Arab_BN", '.'}, {"may_Arab_ID", '.'}, {"may_BN", ','},      {"may_ID", ','},
    {"ms_Arab_BN", '.'},  {"ms_Arab_ID", '.'},  {"ms_BN", ','},       {"ms_ID", ','},
    {"msa_Arab_BN", '.'}, {"msa_Arab_ID", '.'}, {"msa_BN", ','},      {"msa_ID", ','},
    {"qu_BO", ','},       {"que_BO", ','},      {"spa_419", '.'},     {"spa_BR", '.'},
    {"spa_BZ", '.'},      {"spa_CU", '.'},      {"spa_DO", '.'},      {"spa_GT", '.'},
    {"spa_HN", '.'},      {"spa_MX", '.'},      {"spa_NI", '.'},      {"spa_PA", '.'},
    {"spa_PE", '.'},      {"spa_PR", '.'},      {"spa_SV", '.'},      {"spa_US", '.'},
    {"sw_CD", ','},       {"swa_CD", ','},      {"uz_AF", '.'},       {"uz_Arab", '.'},
    {"uz_Cyrl_AF", ','},  {"uz_Latn_AF", ','},  {"uzb_AF", '.'},      {"uzb_Arab", '.'},
    {"uzb_Cyrl_AF", ','}, {"uzb_Latn_AF", ','},
};

}  // namespace quandrel
