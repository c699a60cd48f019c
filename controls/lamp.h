#ifndef LAMP_H
#define LAMP_H

#include "shape.h"

// A round indicator: lit when filled solid, dark when hatched. It tells
// assistive technology its state by name, such as "Out1: on".
class Lamp : public Shape
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit Lamp(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

private:
    void describeState();

    QString m_caption;
};

#endif
