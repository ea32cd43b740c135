#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>

class QTextToSpeech;
class QWidget;

namespace caretide::controls {

class AgentCharacter;
class CharacterWindow;
class BalloonWindow;
class Timer;

// The desktop character control of a window (the agent control): characters are loaded from their
// files under an ID, and each is a small always-on-top window of its own, a picture of the character
// with a word balloon, that runs the requests it is given (show, move, play an animation, speak, hide,
// and its settings) one after another in the order given. Spoken text goes to the desktop's
// text-to-speech engine where one is installed; without one the balloon alone speaks. A click on the
// character reports its ID through Click, under its window's event rules.
//
// A character loaded once stays loaded for the whole run: the control of a window loaded later finds it
// again without loading it. Its window, picture and requests belong to the control, and go (hidden,
// requests dropped) when the control goes with its window.
class Agent : public QObject {
public:
    explicit Agent(QWidget *parent);
    ~Agent() override;

    // Characters.Load: the character file under the ID. False, and nothing loaded, when the file is
    // missing or describes no character.
    bool Load(const QString &characterId, const QString &file);
    // Characters(id): the loaded character, or nullptr when none was loaded under the ID.
    AgentCharacter *Character(const QString &characterId);

    // Mouse button (1 left, 2 right), shift state, and the place in the character's window in pixels.
    std::function<void(const QString &CharacterID, int Button, int Shift, int x, int y)> Click;

    // Back to the state at program start: no character loaded (tests).
    static void unloadAll();

private:
    friend class AgentCharacter;
    void characterClicked(const QString &id, int button, int shift, const QPoint &at);
    std::map<QString, AgentCharacter *> m_characters;
};

// One loaded character as a control shows it. Every request is queued and runs after the ones before
// it; Stop drops them all, the running one included.
class AgentCharacter : public QObject {
public:
    // How long the requests take, in milliseconds.
    static constexpr int ShowTime = 400;
    static constexpr int HideTime = 300;
    static constexpr int MoveTime = 500;
    static constexpr int AnimationTime = 1200;
    static constexpr int SpeakTimePerCharacter = 70;
    static constexpr int SpeakTimeLeast = 1500;

    // The look a character file gives.
    struct Look {
        QString name;
        QColor skin, robe, turban, sash;
    };

    AgentCharacter(Agent &agent, const QString &id, const Look &look);
    ~AgentCharacter() override;

    QString ID() const { return m_id; }

    void Show();
    void Hide();
    void MoveTo(int x, int y); // screen position in pixels
    void Play(const QString &animation);
    void Speak(const QString &text);
    void setLanguageID(int languageId);
    // Bit 1 shows the balloon when the character speaks; the others (size to text, auto-hide, auto-pace)
    // are not used here.
    void setBalloonStyle(int style);
    void setBalloonVisible(bool visible);
    void Stop();

    // What the character shows now.
    bool Visible() const;
    QPoint Position() const { return m_position; }
    bool BalloonVisible() const;
    QString BalloonText() const { return m_balloonText; }
    int LanguageID() const { return m_languageId; }
    QString Animation() const { return m_animation; }
    // The requests not finished, the running one first: "Show", "BalloonStyle 1", "MoveTo 900,600",
    // "LanguageID 1033", "Play announce", "Speak <text>", "BalloonVisible False", "Hide".
    QStringList Requests() const;

private:
    friend class CharacterWindow;
    struct Request {
        QString what;
        std::function<int()> start; // does the request's first step; returns how long it lasts
    };
    void queue(const QString &what, std::function<int()> start);
    void runNext();
    void finishRunning();
    void speakAloud(const QString &text);
    void placeBalloon();
    void clicked(int button, int shift, const QPoint &at);

    Agent &m_agent;
    QString m_id;
    Look m_look;
    std::deque<Request> m_requests;
    bool m_running = false;
    Timer *m_step = nullptr;
    QPointer<CharacterWindow> m_window;
    QPointer<BalloonWindow> m_balloon;
    QTextToSpeech *m_speech = nullptr;
    QPoint m_position{900, 600};
    QString m_balloonText;
    QString m_animation;
    int m_balloonStyle = 1;
    int m_languageId = 1033;
};

} // namespace caretide::controls
