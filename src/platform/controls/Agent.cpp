#include "platform/controls/Agent.h"

#include "platform/ProgramState.h"
#include "platform/controls/Timer.h"
#include "platform/forms/EventGuard.h"
#include "platform/forms/Form.h"

#include <QBitmap>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSettings>
#include <QTextToSpeech>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace caretide::controls {

namespace {

// The characters loaded in this run, by ID (IDs are told apart without regard to case).
std::map<QString, AgentCharacter::Look> &loadedCharacters()
{
    static std::map<QString, AgentCharacter::Look> characters;
    return characters;
}

QString keyOf(const QString &id)
{
    return id.trimmed().toCaseFolded();
}

constexpr Qt::WindowFlags FloatingWindow =
    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;

// The character floats above every window of the program, except while a dialog waits for the nurse:
// then it sinks below the dialog, so that it never covers the dialog's commands.
void stackAroundDialogs(QWidget *floating)
{
    QWidget *dialog = QApplication::activeModalWidget();
    if (QWindow *handle = floating->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, !dialog);
    else
        floating->setWindowFlag(Qt::WindowStaysOnTopHint, !dialog);
    if (dialog && floating->isVisible())
        dialog->raise();
}

// Keeps a floating window stacked around the dialogs from now on.
void followDialogs(QWidget *floating)
{
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, floating, [floating] { stackAroundDialogs(floating); });
}

} // namespace

// ---- The character's picture ----

class CharacterWindow : public QWidget {
public:
    static constexpr int Width = 96;
    static constexpr int Height = 128;

    CharacterWindow(AgentCharacter &character, QWidget *parent) : QWidget(parent, FloatingWindow), m_character(character)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        followDialogs(this);
        setObjectName(QStringLiteral("AgentCharacter(%1)").arg(character.ID()));
        setAccessibleName(character.m_look.name);
        setFixedSize(Width, Height);
        setCursor(Qt::PointingHandCursor);
        setToolTip(character.m_look.name);
        m_frames.setInterval(50);
        connect(&m_frames, &QTimer::timeout, this, [this] { redraw(); });
    }

    // A new animation (or none) starts now.
    void animate(const QString &animation)
    {
        m_animation = animation;
        m_clock.restart();
        if (animation.isEmpty())
            m_frames.stop();
        else
            m_frames.start();
        redraw();
    }

    void redraw()
    {
        m_picture = picture();
        setMask(QBitmap::fromImage(m_picture.createAlphaMask()));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_picture.isNull())
            m_picture = picture();
        QPainter(this).drawImage(0, 0, m_picture);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const int button = event->button() == Qt::RightButton ? 2 : event->button() == Qt::MiddleButton ? 4 : 1;
        int shift = 0;
        if (event->modifiers() & Qt::ShiftModifier)
            shift |= 1;
        if (event->modifiers() & Qt::ControlModifier)
            shift |= 2;
        if (event->modifiers() & Qt::AltModifier)
            shift |= 4;
        m_character.clicked(button, shift, event->position().toPoint());
    }

private:
    // The genie: a turbaned head over a robe that trails into a wisp of smoke. "announce" lifts the arms
    // and bobs; "idle1_1" floats and blinks.
    QImage picture() const
    {
        const AgentCharacter::Look &look = m_character.m_look;
        const double t = m_animation.isEmpty() ? 0.0 : m_clock.elapsed() / 1000.0;
        const bool announcing = m_animation.compare(QLatin1String("announce"), Qt::CaseInsensitive) == 0;
        const bool idling = m_animation.startsWith(QLatin1String("idle"), Qt::CaseInsensitive);
        const double bob = announcing ? 5 * std::sin(t * 9) : idling ? 2 * std::sin(t * 4) : 0;
        const bool blink = idling && std::fmod(t, 1.0) > 0.85;

        QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(0, bob);
        const QPen outline(look.robe.darker(170), 1.5);

        // The wisp of smoke the genie rises from.
        QPainterPath wisp;
        wisp.moveTo(40, 84);
        wisp.cubicTo(30, 100, 62, 104, 50, 116);
        wisp.cubicTo(44, 122, 58, 124, 64, 120);
        wisp.cubicTo(54, 118, 70, 104, 58, 84);
        wisp.closeSubpath();
        p.setPen(outline);
        p.setBrush(look.robe.lighter(140));
        p.drawPath(wisp);

        // The robe and the sash.
        QPainterPath robe;
        robe.moveTo(30, 56);
        robe.cubicTo(26, 70, 34, 86, 48, 90);
        robe.cubicTo(62, 86, 70, 70, 66, 56);
        robe.closeSubpath();
        p.setBrush(look.robe);
        p.drawPath(robe);
        p.setBrush(look.sash);
        p.drawRoundedRect(QRectF(30, 66, 36, 6), 3, 3);

        // The arms: folded at rest, raised when announcing.
        p.setPen(QPen(look.skin.darker(150), 1.2));
        p.setBrush(look.skin);
        if (announcing) {
            const double wave = 4 * std::sin(t * 12);
            p.drawEllipse(QRectF(12, 30 + wave, 12, 12));
            p.drawEllipse(QRectF(72, 30 - wave, 12, 12));
            p.setPen(QPen(look.robe.darker(120), 7, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(31, 60), QPointF(19, 40 + wave));
            p.drawLine(QPointF(65, 60), QPointF(77, 40 - wave));
            p.setPen(QPen(look.sash, 2));
            for (int i = 0; i < 3; ++i) { // sparkles
                const double a = t * 6 + i * 2.1;
                p.drawPoint(QPointF(48 + 40 * std::cos(a), 24 + 12 * std::sin(a)));
            }
        } else {
            p.setPen(QPen(look.robe.darker(120), 7, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(34, 62), QPointF(60, 62));
            p.setPen(QPen(look.skin.darker(150), 1.2));
            p.drawEllipse(QRectF(56, 57, 9, 9));
            p.drawEllipse(QRectF(31, 57, 9, 9));
        }

        // The head, the face and the turban with its jewel.
        p.setPen(QPen(look.skin.darker(150), 1.2));
        p.setBrush(look.skin);
        p.drawEllipse(QRectF(34, 26, 28, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 30, 30));
        if (blink) {
            p.drawRect(QRectF(41, 38, 5, 1.5));
            p.drawRect(QRectF(51, 38, 5, 1.5));
        } else {
            p.drawEllipse(QRectF(42, 36, 4, 5));
            p.drawEllipse(QRectF(51, 36, 4, 5));
        }
        p.setPen(QPen(QColor(120, 40, 40), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        if (announcing)
            p.drawEllipse(QRectF(45, 45, 7, 6)); // speaking
        else
            p.drawArc(QRectF(42, 40, 12, 9), 200 * 16, 140 * 16);
        p.setPen(QPen(look.turban.darker(150), 1.2));
        p.setBrush(look.turban);
        p.drawEllipse(QRectF(31, 14, 34, 20));
        p.drawEllipse(QRectF(44, 6, 8, 10));
        p.setBrush(look.sash);
        p.drawEllipse(QRectF(45, 20, 6, 6));
        return image;
    }

    AgentCharacter &m_character;
    QString m_animation;
    QElapsedTimer m_clock;
    QTimer m_frames;
    QImage m_picture;
};

// ---- The word balloon ----

class BalloonWindow : public QWidget {
public:
    static constexpr int TextWidth = 220;
    static constexpr int Margin = 8;

    BalloonWindow(const QString &id, QWidget *parent) : QWidget(parent, FloatingWindow)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        followDialogs(this);
        setObjectName(QStringLiteral("AgentBalloon(%1)").arg(id));
    }

    void setText(const QString &text)
    {
        m_text = text;
        setAccessibleName(text); // a screen reader says what the character says
        const QRect room = fontMetrics().boundingRect(QRect(0, 0, TextWidth, 1000), Qt::TextWordWrap, text);
        setFixedSize(room.width() + 2 * Margin + 1, room.height() + 2 * Margin + 1);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QColor(80, 80, 80));
        p.setBrush(QColor(255, 255, 225));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        p.drawText(rect().adjusted(Margin, Margin, -Margin, -Margin), Qt::TextWordWrap, m_text);
    }

private:
    QString m_text;
};

// ---- Agent ----

Agent::Agent(QWidget *parent) : QObject(parent) {}

Agent::~Agent() = default; // the characters are children: they hide and drop their requests

bool Agent::Load(const QString &characterId, const QString &file)
{
    QString path = file;
    path.replace(u'\\', u'/');
    if (!QFileInfo(path).isFile())
        return false;
    QSettings description(path, QSettings::IniFormat);
    description.beginGroup(QStringLiteral("Character"));
    const QString name = description.value(QStringLiteral("Name")).toString();
    if (name.isEmpty())
        return false;
    const auto colour = [&](const char *key, const char *standard) {
        const QColor c(description.value(QLatin1String(key), QLatin1String(standard)).toString());
        return c.isValid() ? c : QColor(QLatin1String(standard));
    };
    loadedCharacters()[keyOf(characterId)] = {name, colour("Skin", "#8ec5ff"), colour("Robe", "#2f5fb8"),
                                              colour("Turban", "#c0392b"), colour("Sash", "#f1c40f")};
    return true;
}

AgentCharacter *Agent::Character(const QString &characterId)
{
    const QString key = keyOf(characterId);
    const auto look = loadedCharacters().find(key);
    if (look == loadedCharacters().end())
        return nullptr;
    AgentCharacter *&character = m_characters[key];
    if (!character)
        character = new AgentCharacter(*this, characterId.trimmed(), look->second);
    return character;
}

void Agent::unloadAll()
{
    loadedCharacters().clear();
}

namespace {
const ProgramStateReset loadedCharactersReset(Agent::unloadAll);
} // namespace

void Agent::characterClicked(const QString &id, int button, int shift, const QPoint &at)
{
    forms::Form *form = forms::Forms::owning(this);
    if (!Click || (form && !form->eventsEnabled()))
        return;
    forms::runEvent([&] { Click(id, button, shift, at.x(), at.y()); });
}

// ---- AgentCharacter ----

AgentCharacter::AgentCharacter(Agent &agent, const QString &id, const Look &look)
    : QObject(&agent), m_agent(agent), m_id(id), m_look(look)
{
    m_step = new Timer(this);
    m_step->Tick = [this] {
        m_step->setEnabled(false);
        if (m_running)
            finishRunning();
        else
            runNext();
    };
}

AgentCharacter::~AgentCharacter()
{
    delete m_window.data();
    delete m_balloon.data();
}

void AgentCharacter::queue(const QString &what, std::function<int()> start)
{
    m_requests.push_back({what, std::move(start)});
    if (!m_running && !m_step->Enabled()) {
        // Requests start once the code that made them has returned, as the service ran them.
        m_step->setInterval(1);
        m_step->setEnabled(true);
    }
}

void AgentCharacter::runNext()
{
    while (!m_requests.empty()) {
        const int lasts = m_requests.front().start();
        if (lasts > 0) {
            m_running = true;
            m_step->setInterval(lasts);
            m_step->setEnabled(true);
            return;
        }
        m_requests.pop_front();
    }
}

void AgentCharacter::finishRunning()
{
    m_running = false;
    if (!m_requests.empty())
        m_requests.pop_front();
    if (m_window)
        m_window->animate(QString());
    m_animation.clear();
    runNext();
}

QStringList AgentCharacter::Requests() const
{
    QStringList what;
    for (const Request &r : m_requests)
        what << r.what;
    return what;
}

void AgentCharacter::Show()
{
    queue(QStringLiteral("Show"), [this] {
        if (!m_window) {
            auto *owner = qobject_cast<QWidget *>(m_agent.parent());
            m_window = new CharacterWindow(*this, owner);
        }
        m_window->move(m_position);
        m_window->show();
        stackAroundDialogs(m_window);
        m_window->redraw();
        return ShowTime;
    });
}

void AgentCharacter::Hide()
{
    queue(QStringLiteral("Hide"), [this] {
        if (m_balloon)
            m_balloon->hide();
        if (m_window)
            m_window->hide();
        return HideTime;
    });
}

void AgentCharacter::MoveTo(int x, int y)
{
    queue(QStringLiteral("MoveTo %1,%2").arg(x).arg(y), [this, x, y] {
        m_position = QPoint(x, y);
        if (m_window)
            m_window->move(m_position);
        placeBalloon();
        return MoveTime;
    });
}

void AgentCharacter::Play(const QString &animation)
{
    queue(QStringLiteral("Play ") + animation, [this, animation] {
        m_animation = animation;
        if (m_window)
            m_window->animate(animation);
        return AnimationTime;
    });
}

void AgentCharacter::Speak(const QString &text)
{
    queue(QStringLiteral("Speak ") + text, [this, text] {
        m_balloonText = text;
        if (m_balloonStyle & 1) {
            if (!m_balloon) {
                auto *owner = qobject_cast<QWidget *>(m_agent.parent());
                m_balloon = new BalloonWindow(m_id, owner);
            }
            m_balloon->setText(text);
            placeBalloon();
            if (m_window && m_window->isVisible()) {
                m_balloon->show();
                stackAroundDialogs(m_balloon);
            }
        }
        speakAloud(text);
        return std::max(SpeakTimeLeast, SpeakTimePerCharacter * static_cast<int>(text.size()));
    });
}

void AgentCharacter::setLanguageID(int languageId)
{
    queue(QStringLiteral("LanguageID %1").arg(languageId), [this, languageId] {
        m_languageId = languageId;
        return 0;
    });
}

void AgentCharacter::setBalloonStyle(int style)
{
    queue(QStringLiteral("BalloonStyle %1").arg(style), [this, style] {
        m_balloonStyle = style;
        return 0;
    });
}

void AgentCharacter::setBalloonVisible(bool visible)
{
    queue(QStringLiteral("BalloonVisible %1").arg(visible ? QLatin1String("True") : QLatin1String("False")),
          [this, visible] {
              if (m_balloon)
                  m_balloon->setVisible(visible && m_window && m_window->isVisible() && !m_balloonText.isEmpty());
              return 0;
          });
}

void AgentCharacter::Stop()
{
    m_requests.clear();
    m_running = false;
    m_step->setEnabled(false);
    m_animation.clear();
    if (m_window)
        m_window->animate(QString());
    if (m_speech)
        m_speech->stop();
}

bool AgentCharacter::Visible() const
{
    return m_window && m_window->isVisible();
}

bool AgentCharacter::BalloonVisible() const
{
    return m_balloon && m_balloon->isVisible();
}

void AgentCharacter::speakAloud(const QString &text)
{
    // The desktop's speech engine, when there is one; the first sentence makes it.
    if (!m_speech) {
        if (QTextToSpeech::availableEngines().isEmpty())
            return;
        m_speech = new QTextToSpeech(this);
    }
    if (m_languageId == 1033)
        m_speech->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_speech->say(text);
}

void AgentCharacter::placeBalloon()
{
    if (!m_balloon)
        return;
    QPoint at(m_position.x() + CharacterWindow::Width / 2 - m_balloon->width() / 2, m_position.y() - m_balloon->height() - 4);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        if (at.y() < area.top())
            at.setY(m_position.y() + CharacterWindow::Height + 4);
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - m_balloon->width())));
    }
    m_balloon->move(at);
}

void AgentCharacter::clicked(int button, int shift, const QPoint &at)
{
    m_agent.characterClicked(m_id, button, shift, at);
}

} // namespace caretide::controls
