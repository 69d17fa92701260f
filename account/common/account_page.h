#pragma once

#include "app/generic_popups/generic_popups.h"
#include "app/pages/page.h"
#include "server/requests/server_interactions.h"

namespace Moonpebble::inline Pages
{

/// What the parents' pages have in common: a background, two sounds, message pop-ups and calls to the account server.
class AccountPage : public Page
{
public:
    static constexpr char HOME_PAGE_ID[] = "HP_Subscribed_W";

    Ref<SceneObject> Background;

    /// For a page whose record offers no way out.
    void Leave();

protected:
    using Labels = Model::TextLabelsIDs;
    using AnalyticsEvent = AnalyticsManager::EventType;
    using AnalyticsAttribute = AnalyticsManager::AttributeType;

    /// The whole of a page's `Init`, around its own `build`.
    template <class Record>
    void InitWith(const std::string& dataAsJson, int templateID, const std::string& pageID, bool toBeShownOnLoaded,
                  Record& record, const std::function<void()>& build)
    {
        Page::Init(dataAsJson, templateID, pageID, toBeShownOnLoaded);
        std::optional<Record> read = ReadRecord<Record>(dataAsJson);
        if (!read)
            return;
        record = *std::move(read);
        SetImageItem(record.background, Background);
        build();
        SetSoundItem(record.sounds.backgroundMusic, Model::Sound::BG);
        SetSoundItem(record.sounds.tap, Model::Sound::TAP);
        OnPageBaseBuilt();
    }

    using Page::SetButtonItem;
    /// For a button that does more than follow its target.
    void SetButtonItem(const ButtonItem& item, const Ref<Button>& button, Callback<> clicked);
    Ref<GenericPopupOneButton> BuildPopup(const GenericPopupOneButtonItem& item) const;
    /// A list that is too short gives an empty label.
    static void SetText(const Ref<Text>& label, const std::vector<std::string>& texts, std::size_t index, Labels style);

    /// True, with the no-internet pop-up open, when nothing can be sent.
    static bool IsOffline(std::string_view error = {}, std::string_view method = {});
    /// Goes on to the button's target, from where there is no way back.
    void FinishWith(const ButtonItem& button);

    /// Opens the first of the links once the parental gate is passed.
    void OpenBehindGate(const std::vector<ExternalLinks>& links);

    template <class Request>
    static void Post(const Request& request, const char* call,
                     std::type_identity_t<Callback<const typename Request::Response&>> onResult, Callback<> onError)
    {
        ServerInteractions::APICall(request, ModelClientServerConstants::API_GATEWAY() + call, std::move(onResult),
                                    std::move(onError));
    }

    /// A number without a name is `UNKNOWN`.
    static ErrorType ReasonOf(const Outcome& outcome);
    /// Logs whom the reply is about, a line a field.
    static void LogReply(const AccountReply& reply, std::string_view prefix, std::string_view method = {});
    static void RecordAnalytics(AnalyticsEvent event,
                                const std::vector<AnalyticsManager::AttributeItem>& attributes = {},
                                PageAnalyticsChannelType channels = PageAnalyticsChannelType::Default);
};

}
